<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Seite 3: Erfasster Energieverbrauch des Gebäudes -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Nichtwohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts">3</text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Erfasster Energieverbrauch des Gebäudes</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="100" y="580" x2="1900" y2="630" groesse="10" fett="1">Heizenergieverbrauchskennwert (einschließlich Warmwasser)</text>
  <flaeche x="355" y="745" x2="487" y2="805" farbe="#2e9e44"/>
  <flaeche x="487" y="745" x2="619" y2="805" farbe="#5cb23a"/>
  <flaeche x="619" y="745" x2="751" y2="805" farbe="#8cc43c"/>
  <flaeche x="751" y="745" x2="883" y2="805" farbe="#bcd43a"/>
  <flaeche x="883" y="745" x2="1015" y2="805" farbe="#e4dc34"/>
  <flaeche x="1015" y="745" x2="1147" y2="805" farbe="#f4c02c"/>
  <flaeche x="1147" y="745" x2="1279" y2="805" farbe="#f09a28"/>
  <flaeche x="1279" y="745" x2="1411" y2="805" farbe="#e87024"/>
  <flaeche x="1411" y="745" x2="1543" y2="805" farbe="#dc4420"/>
  <flaeche x="1543" y="745" x2="1675" y2="805" farbe="#c82a1c"/>
  <rahmen x="355" y="745" x2="1675" y2="805" stift="2"/>
  <text x="100" y="1100" x2="1900" y2="1150" groesse="10" fett="1">Stromverbrauchskennwert</text>
  <flaeche x="355" y="1265" x2="487" y2="1325" farbe="#2e9e44"/>
  <flaeche x="487" y="1265" x2="619" y2="1325" farbe="#5cb23a"/>
  <flaeche x="619" y="1265" x2="751" y2="1325" farbe="#8cc43c"/>
  <flaeche x="751" y="1265" x2="883" y2="1325" farbe="#bcd43a"/>
  <flaeche x="883" y="1265" x2="1015" y2="1325" farbe="#e4dc34"/>
  <flaeche x="1015" y="1265" x2="1147" y2="1325" farbe="#f4c02c"/>
  <flaeche x="1147" y="1265" x2="1279" y2="1325" farbe="#f09a28"/>
  <flaeche x="1279" y="1265" x2="1411" y2="1325" farbe="#e87024"/>
  <flaeche x="1411" y="1265" x2="1543" y2="1325" farbe="#dc4420"/>
  <flaeche x="1543" y="1265" x2="1675" y2="1325" farbe="#c82a1c"/>
  <rahmen x="355" y="1265" x2="1675" y2="1325" stift="2"/>
  <text x="100" y="1580" x2="700" y2="1625" groesse="8" fett="1">Warmwasser enthalten</text>
  <rahmen x="720" y="1580" x2="760" y2="1620" stift="2"/>
  <feld x="720" y="1578" x2="760" y2="1620" quelle="Energieausweis" name="WWEnthaltenNW" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="100" y="1640" x2="1900" y2="1685" groesse="8" fett="1">Der Wert enthält den Stromverbrauch für</text>
  <rahmen x="120" y="1695" x2="160" y2="1735" stift="2"/>
  <feld x="120" y="1693" x2="160" y2="1735" quelle="Energieausweis" name="StromFuer0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1695" x2="675" y2="1740" groesse="8">Heizung</text>
  <rahmen x="740" y="1695" x2="780" y2="1735" stift="2"/>
  <feld x="740" y="1693" x2="780" y2="1735" quelle="Energieausweis" name="StromFuer1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="1695" x2="1295" y2="1740" groesse="8">Warmwasser</text>
  <rahmen x="1360" y="1695" x2="1400" y2="1735" stift="2"/>
  <feld x="1360" y="1693" x2="1400" y2="1735" quelle="Energieausweis" name="StromFuer2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1415" y="1695" x2="1915" y2="1740" groesse="8">Lüftung</text>
  <rahmen x="120" y="1750" x2="160" y2="1790" stift="2"/>
  <feld x="120" y="1748" x2="160" y2="1790" quelle="Energieausweis" name="StromFuer3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1750" x2="675" y2="1795" groesse="8">eingebaute Beleuchtung</text>
  <rahmen x="740" y="1750" x2="780" y2="1790" stift="2"/>
  <feld x="740" y="1748" x2="780" y2="1790" quelle="Energieausweis" name="StromFuer4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="1750" x2="1295" y2="1795" groesse="8">Kühlung</text>
  <rahmen x="1360" y="1750" x2="1400" y2="1790" stift="2"/>
  <feld x="1360" y="1748" x2="1400" y2="1790" quelle="Energieausweis" name="StromFuer5" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1415" y="1750" x2="1915" y2="1795" groesse="8">Sonstiges:</text>
  <feld x="1480" y="1750" x2="2000" y2="1795" quelle="Energieausweis" name="StromSonstige" groesse="8"></feld>
  <text x="100" y="1820" x2="1900" y2="1865" groesse="9" fett="1">Verbrauchserfassung - Heizung und Warmwasser</text>
  <text x="100" y="1870" x2="920" y2="1910" groesse="7" ausrichtung="mitte">Zeitraum</text>
  <text x="1320" y="1870" x2="2000" y2="1910" groesse="7" ausrichtung="mitte">Kennwerte in kWh/(m²a), bereinigt</text>
  <rahmen x="100" y="1910" x2="330" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="105" y="1918" x2="325" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Energieträger</text>
  <rahmen x="330" y="1910" x2="520" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="335" y="1918" x2="515" y2="2000" groesse="7" fett="1" ausrichtung="mitte">von</text>
  <rahmen x="520" y="1910" x2="710" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="525" y="1918" x2="705" y2="2000" groesse="7" fett="1" ausrichtung="mitte">bis</text>
  <rahmen x="710" y="1910" x2="920" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="715" y="1918" x2="915" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Verbrauch
[kWh]</text>
  <rahmen x="920" y="1910" x2="1130" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="925" y="1918" x2="1125" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Anteil Warm-
wasser [kWh]</text>
  <rahmen x="1130" y="1910" x2="1320" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="1135" y="1918" x2="1315" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Klimafaktor</text>
  <rahmen x="1320" y="1910" x2="1550" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="1325" y="1918" x2="1545" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Heizung</text>
  <rahmen x="1550" y="1910" x2="1780" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="1918" x2="1775" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Warmwasser</text>
  <rahmen x="1780" y="1910" x2="2000" y2="2000" stift="2" fuellung="#e8eef4"/>
  <text x="1785" y="1918" x2="1995" y2="2000" groesse="7" fett="1" ausrichtung="mitte">Kennwert</text>
  <rahmen x="100" y="2000" x2="330" y2="2060" stift="1"/>
  <feld x="110" y="2006" x2="320" y2="2060" quelle="Energieausweis" name="E11" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="2000" x2="520" y2="2060" stift="1"/>
  <feld x="340" y="2006" x2="510" y2="2060" quelle="Energieausweis" name="E12" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="2000" x2="710" y2="2060" stift="1"/>
  <feld x="530" y="2006" x2="700" y2="2060" quelle="Energieausweis" name="E13" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="2000" x2="920" y2="2060" stift="1"/>
  <feld x="720" y="2006" x2="910" y2="2060" quelle="Energieausweis" name="E14" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="2000" x2="1130" y2="2060" stift="1"/>
  <feld x="930" y="2006" x2="1120" y2="2060" quelle="Energieausweis" name="E15" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="2000" x2="1320" y2="2060" stift="1"/>
  <feld x="1140" y="2006" x2="1310" y2="2060" quelle="Energieausweis" name="E16" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="2000" x2="1550" y2="2060" stift="1"/>
  <feld x="1330" y="2006" x2="1540" y2="2060" quelle="Energieausweis" name="E17" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="2000" x2="1780" y2="2060" stift="1"/>
  <feld x="1560" y="2006" x2="1770" y2="2060" quelle="Energieausweis" name="E18" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="2000" x2="2000" y2="2060" stift="1"/>
  <feld x="1790" y="2006" x2="1990" y2="2060" quelle="Energieausweis" name="E19" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="2060" x2="330" y2="2120" stift="1"/>
  <feld x="110" y="2066" x2="320" y2="2120" quelle="Energieausweis" name="E21" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="2060" x2="520" y2="2120" stift="1"/>
  <feld x="340" y="2066" x2="510" y2="2120" quelle="Energieausweis" name="E22" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="2060" x2="710" y2="2120" stift="1"/>
  <feld x="530" y="2066" x2="700" y2="2120" quelle="Energieausweis" name="E23" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="2060" x2="920" y2="2120" stift="1"/>
  <feld x="720" y="2066" x2="910" y2="2120" quelle="Energieausweis" name="E24" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="2060" x2="1130" y2="2120" stift="1"/>
  <feld x="930" y="2066" x2="1120" y2="2120" quelle="Energieausweis" name="E25" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="2060" x2="1320" y2="2120" stift="1"/>
  <feld x="1140" y="2066" x2="1310" y2="2120" quelle="Energieausweis" name="E26" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="2060" x2="1550" y2="2120" stift="1"/>
  <feld x="1330" y="2066" x2="1540" y2="2120" quelle="Energieausweis" name="E27" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="2060" x2="1780" y2="2120" stift="1"/>
  <feld x="1560" y="2066" x2="1770" y2="2120" quelle="Energieausweis" name="E28" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="2060" x2="2000" y2="2120" stift="1"/>
  <feld x="1790" y="2066" x2="1990" y2="2120" quelle="Energieausweis" name="E29" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="2120" x2="330" y2="2180" stift="1"/>
  <feld x="110" y="2126" x2="320" y2="2180" quelle="Energieausweis" name="E31" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="2120" x2="520" y2="2180" stift="1"/>
  <feld x="340" y="2126" x2="510" y2="2180" quelle="Energieausweis" name="E32" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="2120" x2="710" y2="2180" stift="1"/>
  <feld x="530" y="2126" x2="700" y2="2180" quelle="Energieausweis" name="E33" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="2120" x2="920" y2="2180" stift="1"/>
  <feld x="720" y="2126" x2="910" y2="2180" quelle="Energieausweis" name="E34" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="2120" x2="1130" y2="2180" stift="1"/>
  <feld x="930" y="2126" x2="1120" y2="2180" quelle="Energieausweis" name="E35" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="2120" x2="1320" y2="2180" stift="1"/>
  <feld x="1140" y="2126" x2="1310" y2="2180" quelle="Energieausweis" name="E36" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="2120" x2="1550" y2="2180" stift="1"/>
  <feld x="1330" y="2126" x2="1540" y2="2180" quelle="Energieausweis" name="E37" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="2120" x2="1780" y2="2180" stift="1"/>
  <feld x="1560" y="2126" x2="1770" y2="2180" quelle="Energieausweis" name="E38" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="2120" x2="2000" y2="2180" stift="1"/>
  <feld x="1790" y="2126" x2="1990" y2="2180" quelle="Energieausweis" name="E39" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="2180" x2="1780" y2="2240" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="2186" x2="1775" y2="2240" groesse="7" fett="1" ausrichtung="mitte">Durchschnitt</text>
  <rahmen x="1780" y="2180" x2="2000" y2="2240" stift="2"/>
  <feld x="1790" y="2186" x2="1990" y2="2240" quelle="Energieausweis" name="Durchschnitt" groesse="7" fett="1" ausrichtung="rechts"></feld>
  <feld x="100" y="2245" x2="1500" y2="2285" quelle="Energieausweis" name="VaufGesBlatt" groesse="8" kursiv="1"></feld>
  <feld x="100" y="2285" x2="2000" y2="2355" quelle="Energieausweis" name="KlimafaktorHinweis" groesse="7"></feld>
  <text x="100" y="2365" x2="1900" y2="2410" groesse="9" fett="1">Verbrauchserfassung - Strom</text>
  <rahmen x="100" y="2415" x2="500" y2="2475" stift="2" fuellung="#e8eef4"/>
  <text x="105" y="2423" x2="495" y2="2475" groesse="7" fett="1" ausrichtung="mitte">Zeitraum von</text>
  <rahmen x="500" y="2415" x2="900" y2="2475" stift="2" fuellung="#e8eef4"/>
  <text x="505" y="2423" x2="895" y2="2475" groesse="7" fett="1" ausrichtung="mitte">bis</text>
  <rahmen x="900" y="2415" x2="1300" y2="2475" stift="2" fuellung="#e8eef4"/>
  <text x="905" y="2423" x2="1295" y2="2475" groesse="7" fett="1" ausrichtung="mitte">Stromverbrauch [kWh]</text>
  <rahmen x="100" y="2475" x2="500" y2="2527" stift="1"/>
  <feld x="108" y="2481" x2="492" y2="2527" quelle="Energieausweis" name="S11" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="500" y="2475" x2="900" y2="2527" stift="1"/>
  <feld x="508" y="2481" x2="892" y2="2527" quelle="Energieausweis" name="S12" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="900" y="2475" x2="1300" y2="2527" stift="1"/>
  <feld x="908" y="2481" x2="1292" y2="2527" quelle="Energieausweis" name="S13" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2527" x2="500" y2="2579" stift="1"/>
  <feld x="108" y="2533" x2="492" y2="2579" quelle="Energieausweis" name="S21" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="500" y="2527" x2="900" y2="2579" stift="1"/>
  <feld x="508" y="2533" x2="892" y2="2579" quelle="Energieausweis" name="S22" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="900" y="2527" x2="1300" y2="2579" stift="1"/>
  <feld x="908" y="2533" x2="1292" y2="2579" quelle="Energieausweis" name="S23" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2579" x2="500" y2="2631" stift="1"/>
  <feld x="108" y="2585" x2="492" y2="2631" quelle="Energieausweis" name="S31" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="500" y="2579" x2="900" y2="2631" stift="1"/>
  <feld x="508" y="2585" x2="892" y2="2631" quelle="Energieausweis" name="S32" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="900" y="2579" x2="1300" y2="2631" stift="1"/>
  <feld x="908" y="2585" x2="1292" y2="2631" quelle="Energieausweis" name="S33" groesse="7" ausrichtung="rechts"></feld>
  <text x="1320" y="2579" x2="1700" y2="2631" groesse="7" fett="1">Durchschnitt [kWh/(m²a)]</text>
  <feld x="1700" y="2579" x2="1900" y2="2631" quelle="Energieausweis" name="SDurchschnitt" groesse="7" fett="1" ausrichtung="rechts"></feld>
  <text x="100" y="2651" x2="700" y2="2696" groesse="8" fett="1">Gebäudenutzung</text>
  <feld x="700" y="2651" x2="2000" y2="2696" quelle="Energieausweis" name="Gebaeudekategorie" groesse="8"></feld>
  <text x="100" y="2701" x2="700" y2="2746" groesse="8" fett="1">Sonderzone(n)</text>
  <feld x="700" y="2701" x2="1130" y2="2746" quelle="Energieausweis" name="Sonderzone1" groesse="7"></feld>
  <feld x="1140" y="2701" x2="1570" y2="2746" quelle="Energieausweis" name="Sonderzone2" groesse="7"></feld>
  <feld x="1580" y="2701" x2="2010" y2="2746" quelle="Energieausweis" name="Sonderzone3" groesse="7"></feld>
  <text x="100" y="2751" x2="1900" y2="2841" groesse="7">* Vergleichswerte der Gebäudekategorie nach den Bekanntmachungen zur EnEV. Die Werte sind spezifische Werte pro Quadratmeter Nettogrundfläche; der tatsächliche Verbrauch hängt auch vom Nutzerverhalten ab.</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
