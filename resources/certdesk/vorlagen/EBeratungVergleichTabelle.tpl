<?xml version="1.0" encoding="UTF-8"?>
<!-- Vergleich Bestand - Vorschläge: Tabelle von vier Größen (auch der Emissionen) -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Vergleich: Bestand - Vorschläge</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <flaeche x="220" y="500" x2="1880" y2="620" farbe="#e6eef5"/>
  <text x="230" y="510" x2="510" y2="615" groesse="8" fett="1">Zustand</text>
  <feld x="520" y="505" x2="850" y2="618" quelle="Energieberatung" name="V_Header1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="860" y="505" x2="1190" y2="618" quelle="Energieberatung" name="V_Header2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1200" y="505" x2="1530" y2="618" quelle="Energieberatung" name="V_Header3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1540" y="505" x2="1870" y2="618" quelle="Energieberatung" name="V_Header4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <text x="230" y="624" x2="510" y2="664" groesse="8" fett="1">Bestand</text>
  <feld x="520" y="624" x2="850" y2="664" quelle="Energieberatung" name="V_Qh0" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="664" x2="850" y2="704" quelle="Energieberatung" name="V_Qh0Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="624" x2="1190" y2="664" quelle="Energieberatung" name="V_Kosten0" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="664" x2="1190" y2="704" quelle="Energieberatung" name="V_Kosten0Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="624" x2="1530" y2="664" quelle="Energieberatung" name="V_P0" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="664" x2="1530" y2="704" quelle="Energieberatung" name="V_P0Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="624" x2="1870" y2="664" quelle="Energieberatung" name="V_CO20" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="664" x2="1870" y2="704" quelle="Energieberatung" name="V_CO20Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="708" x2="1880" y2="708" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="712" x2="510" y2="752" quelle="Energieberatung" name="V_Vorschlag1" groesse="8" fett="1"></feld>
  <feld x="520" y="712" x2="850" y2="752" quelle="Energieberatung" name="V_Qh1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="752" x2="850" y2="792" quelle="Energieberatung" name="V_Qh1Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="712" x2="1190" y2="752" quelle="Energieberatung" name="V_Kosten1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="752" x2="1190" y2="792" quelle="Energieberatung" name="V_Kosten1Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="712" x2="1530" y2="752" quelle="Energieberatung" name="V_P1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="752" x2="1530" y2="792" quelle="Energieberatung" name="V_P1Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="712" x2="1870" y2="752" quelle="Energieberatung" name="V_CO21" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="752" x2="1870" y2="792" quelle="Energieberatung" name="V_CO21Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="796" x2="1880" y2="796" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="800" x2="510" y2="840" quelle="Energieberatung" name="V_Vorschlag2" groesse="8" fett="1"></feld>
  <feld x="520" y="800" x2="850" y2="840" quelle="Energieberatung" name="V_Qh2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="840" x2="850" y2="880" quelle="Energieberatung" name="V_Qh2Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="800" x2="1190" y2="840" quelle="Energieberatung" name="V_Kosten2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="840" x2="1190" y2="880" quelle="Energieberatung" name="V_Kosten2Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="800" x2="1530" y2="840" quelle="Energieberatung" name="V_P2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="840" x2="1530" y2="880" quelle="Energieberatung" name="V_P2Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="800" x2="1870" y2="840" quelle="Energieberatung" name="V_CO22" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="840" x2="1870" y2="880" quelle="Energieberatung" name="V_CO22Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="884" x2="1880" y2="884" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="888" x2="510" y2="928" quelle="Energieberatung" name="V_Vorschlag3" groesse="8" fett="1"></feld>
  <feld x="520" y="888" x2="850" y2="928" quelle="Energieberatung" name="V_Qh3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="928" x2="850" y2="968" quelle="Energieberatung" name="V_Qh3Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="888" x2="1190" y2="928" quelle="Energieberatung" name="V_Kosten3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="928" x2="1190" y2="968" quelle="Energieberatung" name="V_Kosten3Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="888" x2="1530" y2="928" quelle="Energieberatung" name="V_P3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="928" x2="1530" y2="968" quelle="Energieberatung" name="V_P3Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="888" x2="1870" y2="928" quelle="Energieberatung" name="V_CO23" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="928" x2="1870" y2="968" quelle="Energieberatung" name="V_CO23Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="972" x2="1880" y2="972" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="976" x2="510" y2="1016" quelle="Energieberatung" name="V_Vorschlag4" groesse="8" fett="1"></feld>
  <feld x="520" y="976" x2="850" y2="1016" quelle="Energieberatung" name="V_Qh4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1016" x2="850" y2="1056" quelle="Energieberatung" name="V_Qh4Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="976" x2="1190" y2="1016" quelle="Energieberatung" name="V_Kosten4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1016" x2="1190" y2="1056" quelle="Energieberatung" name="V_Kosten4Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="976" x2="1530" y2="1016" quelle="Energieberatung" name="V_P4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1016" x2="1530" y2="1056" quelle="Energieberatung" name="V_P4Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="976" x2="1870" y2="1016" quelle="Energieberatung" name="V_CO24" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1016" x2="1870" y2="1056" quelle="Energieberatung" name="V_CO24Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1060" x2="1880" y2="1060" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1064" x2="510" y2="1104" quelle="Energieberatung" name="V_Vorschlag5" groesse="8" fett="1"></feld>
  <feld x="520" y="1064" x2="850" y2="1104" quelle="Energieberatung" name="V_Qh5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1104" x2="850" y2="1144" quelle="Energieberatung" name="V_Qh5Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1064" x2="1190" y2="1104" quelle="Energieberatung" name="V_Kosten5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1104" x2="1190" y2="1144" quelle="Energieberatung" name="V_Kosten5Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1064" x2="1530" y2="1104" quelle="Energieberatung" name="V_P5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1104" x2="1530" y2="1144" quelle="Energieberatung" name="V_P5Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1064" x2="1870" y2="1104" quelle="Energieberatung" name="V_CO25" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1104" x2="1870" y2="1144" quelle="Energieberatung" name="V_CO25Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1148" x2="1880" y2="1148" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1152" x2="510" y2="1192" quelle="Energieberatung" name="V_Vorschlag6" groesse="8" fett="1"></feld>
  <feld x="520" y="1152" x2="850" y2="1192" quelle="Energieberatung" name="V_Qh6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1192" x2="850" y2="1232" quelle="Energieberatung" name="V_Qh6Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1152" x2="1190" y2="1192" quelle="Energieberatung" name="V_Kosten6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1192" x2="1190" y2="1232" quelle="Energieberatung" name="V_Kosten6Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1152" x2="1530" y2="1192" quelle="Energieberatung" name="V_P6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1192" x2="1530" y2="1232" quelle="Energieberatung" name="V_P6Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1152" x2="1870" y2="1192" quelle="Energieberatung" name="V_CO26" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1192" x2="1870" y2="1232" quelle="Energieberatung" name="V_CO26Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1236" x2="1880" y2="1236" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1240" x2="510" y2="1280" quelle="Energieberatung" name="V_Vorschlag7" groesse="8" fett="1"></feld>
  <feld x="520" y="1240" x2="850" y2="1280" quelle="Energieberatung" name="V_Qh7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1280" x2="850" y2="1320" quelle="Energieberatung" name="V_Qh7Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1240" x2="1190" y2="1280" quelle="Energieberatung" name="V_Kosten7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1280" x2="1190" y2="1320" quelle="Energieberatung" name="V_Kosten7Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1240" x2="1530" y2="1280" quelle="Energieberatung" name="V_P7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1280" x2="1530" y2="1320" quelle="Energieberatung" name="V_P7Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1240" x2="1870" y2="1280" quelle="Energieberatung" name="V_CO27" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1280" x2="1870" y2="1320" quelle="Energieberatung" name="V_CO27Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1324" x2="1880" y2="1324" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1328" x2="510" y2="1368" quelle="Energieberatung" name="V_Vorschlag8" groesse="8" fett="1"></feld>
  <feld x="520" y="1328" x2="850" y2="1368" quelle="Energieberatung" name="V_Qh8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1368" x2="850" y2="1408" quelle="Energieberatung" name="V_Qh8Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1328" x2="1190" y2="1368" quelle="Energieberatung" name="V_Kosten8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1368" x2="1190" y2="1408" quelle="Energieberatung" name="V_Kosten8Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1328" x2="1530" y2="1368" quelle="Energieberatung" name="V_P8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1368" x2="1530" y2="1408" quelle="Energieberatung" name="V_P8Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1328" x2="1870" y2="1368" quelle="Energieberatung" name="V_CO28" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1368" x2="1870" y2="1408" quelle="Energieberatung" name="V_CO28Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1412" x2="1880" y2="1412" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1416" x2="510" y2="1456" quelle="Energieberatung" name="V_Vorschlag9" groesse="8" fett="1"></feld>
  <feld x="520" y="1416" x2="850" y2="1456" quelle="Energieberatung" name="V_Qh9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1456" x2="850" y2="1496" quelle="Energieberatung" name="V_Qh9Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1416" x2="1190" y2="1456" quelle="Energieberatung" name="V_Kosten9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1456" x2="1190" y2="1496" quelle="Energieberatung" name="V_Kosten9Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1416" x2="1530" y2="1456" quelle="Energieberatung" name="V_P9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1456" x2="1530" y2="1496" quelle="Energieberatung" name="V_P9Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1416" x2="1870" y2="1456" quelle="Energieberatung" name="V_CO29" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1456" x2="1870" y2="1496" quelle="Energieberatung" name="V_CO29Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1500" x2="1880" y2="1500" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1504" x2="510" y2="1544" quelle="Energieberatung" name="V_Vorschlag10" groesse="8" fett="1"></feld>
  <feld x="520" y="1504" x2="850" y2="1544" quelle="Energieberatung" name="V_Qh10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="520" y="1544" x2="850" y2="1584" quelle="Energieberatung" name="V_Qh10Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="860" y="1504" x2="1190" y2="1544" quelle="Energieberatung" name="V_Kosten10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="860" y="1544" x2="1190" y2="1584" quelle="Energieberatung" name="V_Kosten10Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1200" y="1504" x2="1530" y2="1544" quelle="Energieberatung" name="V_P10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1200" y="1544" x2="1530" y2="1584" quelle="Energieberatung" name="V_P10Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <feld x="1540" y="1504" x2="1870" y2="1544" quelle="Energieberatung" name="V_CO210" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1540" y="1544" x2="1870" y2="1584" quelle="Energieberatung" name="V_CO210Anteil" groesse="7" farbe="#505050" ausrichtung="rechts"></feld>
  <linie x="220" y="1588" x2="1880" y2="1588" stift="1" farbe="#b0b0b0"/>
  <rahmen x="220" y="500" x2="1880" y2="1588" stift="2"/>
  <text x="220" y="1598" x2="1880" y2="1638" groesse="7" farbe="#404040">Die Prozentangaben beziehen sich auf den Bestand (= 100 %).</text>
  <feld x="220" y="1658" x2="1880" y2="2790" quelle="Energieberatung" name="V_Kommentar1" groesse="8"></feld>
</vorlage>
