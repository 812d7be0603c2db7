<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Anlage: weitere Verbrauchsdaten -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="280" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1970" y2="200" groesse="18" fett="1" farbe="#1f4e79">Anlage zum Energieausweis</text>
  <text x="130" y="205" x2="1970" y2="260" groesse="11" fett="1">Weitere Verbrauchsdaten</text>
  <feld x="130" y="285" x2="1970" y2="335" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <rahmen x="100" y="350" x2="620" y2="420" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="362" x2="610" y2="420" groesse="8" fett="1">Adresse</text>
  <rahmen x="620" y="350" x2="2000" y2="420" stift="2"/>
  <feld x="635" y="362" x2="1990" y2="420" quelle="Energieausweis" name="Adresse" groesse="9"></feld>
  <text x="100" y="450" x2="1900" y2="495" groesse="9" fett="1">Verbrauchserfassung - Heizung und Warmwasser</text>
  <text x="100" y="500" x2="920" y2="540" groesse="7" ausrichtung="mitte">Zeitraum</text>
  <text x="1320" y="500" x2="2000" y2="540" groesse="7" ausrichtung="mitte">Kennwerte in kWh/(m²a), bereinigt</text>
  <rahmen x="100" y="540" x2="330" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="105" y="548" x2="325" y2="630" groesse="7" fett="1" ausrichtung="mitte">Energieträger</text>
  <rahmen x="330" y="540" x2="520" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="335" y="548" x2="515" y2="630" groesse="7" fett="1" ausrichtung="mitte">von</text>
  <rahmen x="520" y="540" x2="710" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="525" y="548" x2="705" y2="630" groesse="7" fett="1" ausrichtung="mitte">bis</text>
  <rahmen x="710" y="540" x2="920" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="715" y="548" x2="915" y2="630" groesse="7" fett="1" ausrichtung="mitte">Verbrauch
[kWh]</text>
  <rahmen x="920" y="540" x2="1130" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="925" y="548" x2="1125" y2="630" groesse="7" fett="1" ausrichtung="mitte">Anteil Warm-
wasser [kWh]</text>
  <rahmen x="1130" y="540" x2="1320" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="1135" y="548" x2="1315" y2="630" groesse="7" fett="1" ausrichtung="mitte">Klimafaktor</text>
  <rahmen x="1320" y="540" x2="1550" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="1325" y="548" x2="1545" y2="630" groesse="7" fett="1" ausrichtung="mitte">Heizung</text>
  <rahmen x="1550" y="540" x2="1780" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="548" x2="1775" y2="630" groesse="7" fett="1" ausrichtung="mitte">Warmwasser</text>
  <rahmen x="1780" y="540" x2="2000" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="1785" y="548" x2="1995" y2="630" groesse="7" fett="1" ausrichtung="mitte">Kennwert</text>
  <rahmen x="100" y="630" x2="330" y2="682" stift="1"/>
  <feld x="110" y="636" x2="320" y2="682" quelle="Energieausweis" name="E11" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="630" x2="520" y2="682" stift="1"/>
  <feld x="340" y="636" x2="510" y2="682" quelle="Energieausweis" name="E12" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="630" x2="710" y2="682" stift="1"/>
  <feld x="530" y="636" x2="700" y2="682" quelle="Energieausweis" name="E13" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="630" x2="920" y2="682" stift="1"/>
  <feld x="720" y="636" x2="910" y2="682" quelle="Energieausweis" name="E14" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="630" x2="1130" y2="682" stift="1"/>
  <feld x="930" y="636" x2="1120" y2="682" quelle="Energieausweis" name="E15" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="630" x2="1320" y2="682" stift="1"/>
  <feld x="1140" y="636" x2="1310" y2="682" quelle="Energieausweis" name="E16" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="630" x2="1550" y2="682" stift="1"/>
  <feld x="1330" y="636" x2="1540" y2="682" quelle="Energieausweis" name="E17" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="630" x2="1780" y2="682" stift="1"/>
  <feld x="1560" y="636" x2="1770" y2="682" quelle="Energieausweis" name="E18" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="630" x2="2000" y2="682" stift="1"/>
  <feld x="1790" y="636" x2="1990" y2="682" quelle="Energieausweis" name="E19" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="682" x2="330" y2="734" stift="1"/>
  <feld x="110" y="688" x2="320" y2="734" quelle="Energieausweis" name="E21" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="682" x2="520" y2="734" stift="1"/>
  <feld x="340" y="688" x2="510" y2="734" quelle="Energieausweis" name="E22" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="682" x2="710" y2="734" stift="1"/>
  <feld x="530" y="688" x2="700" y2="734" quelle="Energieausweis" name="E23" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="682" x2="920" y2="734" stift="1"/>
  <feld x="720" y="688" x2="910" y2="734" quelle="Energieausweis" name="E24" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="682" x2="1130" y2="734" stift="1"/>
  <feld x="930" y="688" x2="1120" y2="734" quelle="Energieausweis" name="E25" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="682" x2="1320" y2="734" stift="1"/>
  <feld x="1140" y="688" x2="1310" y2="734" quelle="Energieausweis" name="E26" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="682" x2="1550" y2="734" stift="1"/>
  <feld x="1330" y="688" x2="1540" y2="734" quelle="Energieausweis" name="E27" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="682" x2="1780" y2="734" stift="1"/>
  <feld x="1560" y="688" x2="1770" y2="734" quelle="Energieausweis" name="E28" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="682" x2="2000" y2="734" stift="1"/>
  <feld x="1790" y="688" x2="1990" y2="734" quelle="Energieausweis" name="E29" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="734" x2="330" y2="786" stift="1"/>
  <feld x="110" y="740" x2="320" y2="786" quelle="Energieausweis" name="E31" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="734" x2="520" y2="786" stift="1"/>
  <feld x="340" y="740" x2="510" y2="786" quelle="Energieausweis" name="E32" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="734" x2="710" y2="786" stift="1"/>
  <feld x="530" y="740" x2="700" y2="786" quelle="Energieausweis" name="E33" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="734" x2="920" y2="786" stift="1"/>
  <feld x="720" y="740" x2="910" y2="786" quelle="Energieausweis" name="E34" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="734" x2="1130" y2="786" stift="1"/>
  <feld x="930" y="740" x2="1120" y2="786" quelle="Energieausweis" name="E35" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="734" x2="1320" y2="786" stift="1"/>
  <feld x="1140" y="740" x2="1310" y2="786" quelle="Energieausweis" name="E36" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="734" x2="1550" y2="786" stift="1"/>
  <feld x="1330" y="740" x2="1540" y2="786" quelle="Energieausweis" name="E37" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="734" x2="1780" y2="786" stift="1"/>
  <feld x="1560" y="740" x2="1770" y2="786" quelle="Energieausweis" name="E38" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="734" x2="2000" y2="786" stift="1"/>
  <feld x="1790" y="740" x2="1990" y2="786" quelle="Energieausweis" name="E39" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="786" x2="330" y2="838" stift="1"/>
  <feld x="110" y="792" x2="320" y2="838" quelle="Energieausweis" name="E41" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="786" x2="520" y2="838" stift="1"/>
  <feld x="340" y="792" x2="510" y2="838" quelle="Energieausweis" name="E42" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="786" x2="710" y2="838" stift="1"/>
  <feld x="530" y="792" x2="700" y2="838" quelle="Energieausweis" name="E43" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="786" x2="920" y2="838" stift="1"/>
  <feld x="720" y="792" x2="910" y2="838" quelle="Energieausweis" name="E44" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="786" x2="1130" y2="838" stift="1"/>
  <feld x="930" y="792" x2="1120" y2="838" quelle="Energieausweis" name="E45" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="786" x2="1320" y2="838" stift="1"/>
  <feld x="1140" y="792" x2="1310" y2="838" quelle="Energieausweis" name="E46" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="786" x2="1550" y2="838" stift="1"/>
  <feld x="1330" y="792" x2="1540" y2="838" quelle="Energieausweis" name="E47" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="786" x2="1780" y2="838" stift="1"/>
  <feld x="1560" y="792" x2="1770" y2="838" quelle="Energieausweis" name="E48" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="786" x2="2000" y2="838" stift="1"/>
  <feld x="1790" y="792" x2="1990" y2="838" quelle="Energieausweis" name="E49" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="838" x2="330" y2="890" stift="1"/>
  <feld x="110" y="844" x2="320" y2="890" quelle="Energieausweis" name="E51" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="838" x2="520" y2="890" stift="1"/>
  <feld x="340" y="844" x2="510" y2="890" quelle="Energieausweis" name="E52" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="838" x2="710" y2="890" stift="1"/>
  <feld x="530" y="844" x2="700" y2="890" quelle="Energieausweis" name="E53" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="838" x2="920" y2="890" stift="1"/>
  <feld x="720" y="844" x2="910" y2="890" quelle="Energieausweis" name="E54" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="838" x2="1130" y2="890" stift="1"/>
  <feld x="930" y="844" x2="1120" y2="890" quelle="Energieausweis" name="E55" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="838" x2="1320" y2="890" stift="1"/>
  <feld x="1140" y="844" x2="1310" y2="890" quelle="Energieausweis" name="E56" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="838" x2="1550" y2="890" stift="1"/>
  <feld x="1330" y="844" x2="1540" y2="890" quelle="Energieausweis" name="E57" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="838" x2="1780" y2="890" stift="1"/>
  <feld x="1560" y="844" x2="1770" y2="890" quelle="Energieausweis" name="E58" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="838" x2="2000" y2="890" stift="1"/>
  <feld x="1790" y="844" x2="1990" y2="890" quelle="Energieausweis" name="E59" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="890" x2="330" y2="942" stift="1"/>
  <feld x="110" y="896" x2="320" y2="942" quelle="Energieausweis" name="E61" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="890" x2="520" y2="942" stift="1"/>
  <feld x="340" y="896" x2="510" y2="942" quelle="Energieausweis" name="E62" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="890" x2="710" y2="942" stift="1"/>
  <feld x="530" y="896" x2="700" y2="942" quelle="Energieausweis" name="E63" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="890" x2="920" y2="942" stift="1"/>
  <feld x="720" y="896" x2="910" y2="942" quelle="Energieausweis" name="E64" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="890" x2="1130" y2="942" stift="1"/>
  <feld x="930" y="896" x2="1120" y2="942" quelle="Energieausweis" name="E65" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="890" x2="1320" y2="942" stift="1"/>
  <feld x="1140" y="896" x2="1310" y2="942" quelle="Energieausweis" name="E66" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="890" x2="1550" y2="942" stift="1"/>
  <feld x="1330" y="896" x2="1540" y2="942" quelle="Energieausweis" name="E67" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="890" x2="1780" y2="942" stift="1"/>
  <feld x="1560" y="896" x2="1770" y2="942" quelle="Energieausweis" name="E68" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="890" x2="2000" y2="942" stift="1"/>
  <feld x="1790" y="896" x2="1990" y2="942" quelle="Energieausweis" name="E69" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="942" x2="330" y2="994" stift="1"/>
  <feld x="110" y="948" x2="320" y2="994" quelle="Energieausweis" name="E71" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="942" x2="520" y2="994" stift="1"/>
  <feld x="340" y="948" x2="510" y2="994" quelle="Energieausweis" name="E72" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="942" x2="710" y2="994" stift="1"/>
  <feld x="530" y="948" x2="700" y2="994" quelle="Energieausweis" name="E73" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="942" x2="920" y2="994" stift="1"/>
  <feld x="720" y="948" x2="910" y2="994" quelle="Energieausweis" name="E74" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="942" x2="1130" y2="994" stift="1"/>
  <feld x="930" y="948" x2="1120" y2="994" quelle="Energieausweis" name="E75" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="942" x2="1320" y2="994" stift="1"/>
  <feld x="1140" y="948" x2="1310" y2="994" quelle="Energieausweis" name="E76" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="942" x2="1550" y2="994" stift="1"/>
  <feld x="1330" y="948" x2="1540" y2="994" quelle="Energieausweis" name="E77" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="942" x2="1780" y2="994" stift="1"/>
  <feld x="1560" y="948" x2="1770" y2="994" quelle="Energieausweis" name="E78" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="942" x2="2000" y2="994" stift="1"/>
  <feld x="1790" y="948" x2="1990" y2="994" quelle="Energieausweis" name="E79" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="994" x2="330" y2="1046" stift="1"/>
  <feld x="110" y="1000" x2="320" y2="1046" quelle="Energieausweis" name="E81" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="994" x2="520" y2="1046" stift="1"/>
  <feld x="340" y="1000" x2="510" y2="1046" quelle="Energieausweis" name="E82" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="994" x2="710" y2="1046" stift="1"/>
  <feld x="530" y="1000" x2="700" y2="1046" quelle="Energieausweis" name="E83" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="994" x2="920" y2="1046" stift="1"/>
  <feld x="720" y="1000" x2="910" y2="1046" quelle="Energieausweis" name="E84" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="994" x2="1130" y2="1046" stift="1"/>
  <feld x="930" y="1000" x2="1120" y2="1046" quelle="Energieausweis" name="E85" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="994" x2="1320" y2="1046" stift="1"/>
  <feld x="1140" y="1000" x2="1310" y2="1046" quelle="Energieausweis" name="E86" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="994" x2="1550" y2="1046" stift="1"/>
  <feld x="1330" y="1000" x2="1540" y2="1046" quelle="Energieausweis" name="E87" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="994" x2="1780" y2="1046" stift="1"/>
  <feld x="1560" y="1000" x2="1770" y2="1046" quelle="Energieausweis" name="E88" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="994" x2="2000" y2="1046" stift="1"/>
  <feld x="1790" y="1000" x2="1990" y2="1046" quelle="Energieausweis" name="E89" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1046" x2="330" y2="1098" stift="1"/>
  <feld x="110" y="1052" x2="320" y2="1098" quelle="Energieausweis" name="E91" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1046" x2="520" y2="1098" stift="1"/>
  <feld x="340" y="1052" x2="510" y2="1098" quelle="Energieausweis" name="E92" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1046" x2="710" y2="1098" stift="1"/>
  <feld x="530" y="1052" x2="700" y2="1098" quelle="Energieausweis" name="E93" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1046" x2="920" y2="1098" stift="1"/>
  <feld x="720" y="1052" x2="910" y2="1098" quelle="Energieausweis" name="E94" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1046" x2="1130" y2="1098" stift="1"/>
  <feld x="930" y="1052" x2="1120" y2="1098" quelle="Energieausweis" name="E95" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1046" x2="1320" y2="1098" stift="1"/>
  <feld x="1140" y="1052" x2="1310" y2="1098" quelle="Energieausweis" name="E96" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1046" x2="1550" y2="1098" stift="1"/>
  <feld x="1330" y="1052" x2="1540" y2="1098" quelle="Energieausweis" name="E97" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1046" x2="1780" y2="1098" stift="1"/>
  <feld x="1560" y="1052" x2="1770" y2="1098" quelle="Energieausweis" name="E98" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1046" x2="2000" y2="1098" stift="1"/>
  <feld x="1790" y="1052" x2="1990" y2="1098" quelle="Energieausweis" name="E99" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1098" x2="330" y2="1150" stift="1"/>
  <feld x="110" y="1104" x2="320" y2="1150" quelle="Energieausweis" name="E101" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1098" x2="520" y2="1150" stift="1"/>
  <feld x="340" y="1104" x2="510" y2="1150" quelle="Energieausweis" name="E102" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1098" x2="710" y2="1150" stift="1"/>
  <feld x="530" y="1104" x2="700" y2="1150" quelle="Energieausweis" name="E103" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1098" x2="920" y2="1150" stift="1"/>
  <feld x="720" y="1104" x2="910" y2="1150" quelle="Energieausweis" name="E104" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1098" x2="1130" y2="1150" stift="1"/>
  <feld x="930" y="1104" x2="1120" y2="1150" quelle="Energieausweis" name="E105" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1098" x2="1320" y2="1150" stift="1"/>
  <feld x="1140" y="1104" x2="1310" y2="1150" quelle="Energieausweis" name="E106" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1098" x2="1550" y2="1150" stift="1"/>
  <feld x="1330" y="1104" x2="1540" y2="1150" quelle="Energieausweis" name="E107" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1098" x2="1780" y2="1150" stift="1"/>
  <feld x="1560" y="1104" x2="1770" y2="1150" quelle="Energieausweis" name="E108" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1098" x2="2000" y2="1150" stift="1"/>
  <feld x="1790" y="1104" x2="1990" y2="1150" quelle="Energieausweis" name="E109" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1150" x2="330" y2="1202" stift="1"/>
  <feld x="110" y="1156" x2="320" y2="1202" quelle="Energieausweis" name="E111" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1150" x2="520" y2="1202" stift="1"/>
  <feld x="340" y="1156" x2="510" y2="1202" quelle="Energieausweis" name="E112" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1150" x2="710" y2="1202" stift="1"/>
  <feld x="530" y="1156" x2="700" y2="1202" quelle="Energieausweis" name="E113" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1150" x2="920" y2="1202" stift="1"/>
  <feld x="720" y="1156" x2="910" y2="1202" quelle="Energieausweis" name="E114" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1150" x2="1130" y2="1202" stift="1"/>
  <feld x="930" y="1156" x2="1120" y2="1202" quelle="Energieausweis" name="E115" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1150" x2="1320" y2="1202" stift="1"/>
  <feld x="1140" y="1156" x2="1310" y2="1202" quelle="Energieausweis" name="E116" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1150" x2="1550" y2="1202" stift="1"/>
  <feld x="1330" y="1156" x2="1540" y2="1202" quelle="Energieausweis" name="E117" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1150" x2="1780" y2="1202" stift="1"/>
  <feld x="1560" y="1156" x2="1770" y2="1202" quelle="Energieausweis" name="E118" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1150" x2="2000" y2="1202" stift="1"/>
  <feld x="1790" y="1156" x2="1990" y2="1202" quelle="Energieausweis" name="E119" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1202" x2="330" y2="1254" stift="1"/>
  <feld x="110" y="1208" x2="320" y2="1254" quelle="Energieausweis" name="E121" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1202" x2="520" y2="1254" stift="1"/>
  <feld x="340" y="1208" x2="510" y2="1254" quelle="Energieausweis" name="E122" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1202" x2="710" y2="1254" stift="1"/>
  <feld x="530" y="1208" x2="700" y2="1254" quelle="Energieausweis" name="E123" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1202" x2="920" y2="1254" stift="1"/>
  <feld x="720" y="1208" x2="910" y2="1254" quelle="Energieausweis" name="E124" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1202" x2="1130" y2="1254" stift="1"/>
  <feld x="930" y="1208" x2="1120" y2="1254" quelle="Energieausweis" name="E125" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1202" x2="1320" y2="1254" stift="1"/>
  <feld x="1140" y="1208" x2="1310" y2="1254" quelle="Energieausweis" name="E126" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1202" x2="1550" y2="1254" stift="1"/>
  <feld x="1330" y="1208" x2="1540" y2="1254" quelle="Energieausweis" name="E127" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1202" x2="1780" y2="1254" stift="1"/>
  <feld x="1560" y="1208" x2="1770" y2="1254" quelle="Energieausweis" name="E128" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1202" x2="2000" y2="1254" stift="1"/>
  <feld x="1790" y="1208" x2="1990" y2="1254" quelle="Energieausweis" name="E129" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1254" x2="330" y2="1306" stift="1"/>
  <feld x="110" y="1260" x2="320" y2="1306" quelle="Energieausweis" name="E131" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1254" x2="520" y2="1306" stift="1"/>
  <feld x="340" y="1260" x2="510" y2="1306" quelle="Energieausweis" name="E132" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1254" x2="710" y2="1306" stift="1"/>
  <feld x="530" y="1260" x2="700" y2="1306" quelle="Energieausweis" name="E133" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1254" x2="920" y2="1306" stift="1"/>
  <feld x="720" y="1260" x2="910" y2="1306" quelle="Energieausweis" name="E134" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1254" x2="1130" y2="1306" stift="1"/>
  <feld x="930" y="1260" x2="1120" y2="1306" quelle="Energieausweis" name="E135" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1254" x2="1320" y2="1306" stift="1"/>
  <feld x="1140" y="1260" x2="1310" y2="1306" quelle="Energieausweis" name="E136" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1254" x2="1550" y2="1306" stift="1"/>
  <feld x="1330" y="1260" x2="1540" y2="1306" quelle="Energieausweis" name="E137" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1254" x2="1780" y2="1306" stift="1"/>
  <feld x="1560" y="1260" x2="1770" y2="1306" quelle="Energieausweis" name="E138" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1254" x2="2000" y2="1306" stift="1"/>
  <feld x="1790" y="1260" x2="1990" y2="1306" quelle="Energieausweis" name="E139" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1306" x2="330" y2="1358" stift="1"/>
  <feld x="110" y="1312" x2="320" y2="1358" quelle="Energieausweis" name="E141" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1306" x2="520" y2="1358" stift="1"/>
  <feld x="340" y="1312" x2="510" y2="1358" quelle="Energieausweis" name="E142" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1306" x2="710" y2="1358" stift="1"/>
  <feld x="530" y="1312" x2="700" y2="1358" quelle="Energieausweis" name="E143" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1306" x2="920" y2="1358" stift="1"/>
  <feld x="720" y="1312" x2="910" y2="1358" quelle="Energieausweis" name="E144" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1306" x2="1130" y2="1358" stift="1"/>
  <feld x="930" y="1312" x2="1120" y2="1358" quelle="Energieausweis" name="E145" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1306" x2="1320" y2="1358" stift="1"/>
  <feld x="1140" y="1312" x2="1310" y2="1358" quelle="Energieausweis" name="E146" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1306" x2="1550" y2="1358" stift="1"/>
  <feld x="1330" y="1312" x2="1540" y2="1358" quelle="Energieausweis" name="E147" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1306" x2="1780" y2="1358" stift="1"/>
  <feld x="1560" y="1312" x2="1770" y2="1358" quelle="Energieausweis" name="E148" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1306" x2="2000" y2="1358" stift="1"/>
  <feld x="1790" y="1312" x2="1990" y2="1358" quelle="Energieausweis" name="E149" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1358" x2="330" y2="1410" stift="1"/>
  <feld x="110" y="1364" x2="320" y2="1410" quelle="Energieausweis" name="E151" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1358" x2="520" y2="1410" stift="1"/>
  <feld x="340" y="1364" x2="510" y2="1410" quelle="Energieausweis" name="E152" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1358" x2="710" y2="1410" stift="1"/>
  <feld x="530" y="1364" x2="700" y2="1410" quelle="Energieausweis" name="E153" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1358" x2="920" y2="1410" stift="1"/>
  <feld x="720" y="1364" x2="910" y2="1410" quelle="Energieausweis" name="E154" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1358" x2="1130" y2="1410" stift="1"/>
  <feld x="930" y="1364" x2="1120" y2="1410" quelle="Energieausweis" name="E155" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1358" x2="1320" y2="1410" stift="1"/>
  <feld x="1140" y="1364" x2="1310" y2="1410" quelle="Energieausweis" name="E156" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1358" x2="1550" y2="1410" stift="1"/>
  <feld x="1330" y="1364" x2="1540" y2="1410" quelle="Energieausweis" name="E157" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1358" x2="1780" y2="1410" stift="1"/>
  <feld x="1560" y="1364" x2="1770" y2="1410" quelle="Energieausweis" name="E158" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1358" x2="2000" y2="1410" stift="1"/>
  <feld x="1790" y="1364" x2="1990" y2="1410" quelle="Energieausweis" name="E159" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1410" x2="330" y2="1462" stift="1"/>
  <feld x="110" y="1416" x2="320" y2="1462" quelle="Energieausweis" name="E161" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1410" x2="520" y2="1462" stift="1"/>
  <feld x="340" y="1416" x2="510" y2="1462" quelle="Energieausweis" name="E162" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1410" x2="710" y2="1462" stift="1"/>
  <feld x="530" y="1416" x2="700" y2="1462" quelle="Energieausweis" name="E163" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1410" x2="920" y2="1462" stift="1"/>
  <feld x="720" y="1416" x2="910" y2="1462" quelle="Energieausweis" name="E164" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1410" x2="1130" y2="1462" stift="1"/>
  <feld x="930" y="1416" x2="1120" y2="1462" quelle="Energieausweis" name="E165" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1410" x2="1320" y2="1462" stift="1"/>
  <feld x="1140" y="1416" x2="1310" y2="1462" quelle="Energieausweis" name="E166" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1410" x2="1550" y2="1462" stift="1"/>
  <feld x="1330" y="1416" x2="1540" y2="1462" quelle="Energieausweis" name="E167" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1410" x2="1780" y2="1462" stift="1"/>
  <feld x="1560" y="1416" x2="1770" y2="1462" quelle="Energieausweis" name="E168" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1410" x2="2000" y2="1462" stift="1"/>
  <feld x="1790" y="1416" x2="1990" y2="1462" quelle="Energieausweis" name="E169" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1462" x2="330" y2="1514" stift="1"/>
  <feld x="110" y="1468" x2="320" y2="1514" quelle="Energieausweis" name="E171" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1462" x2="520" y2="1514" stift="1"/>
  <feld x="340" y="1468" x2="510" y2="1514" quelle="Energieausweis" name="E172" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1462" x2="710" y2="1514" stift="1"/>
  <feld x="530" y="1468" x2="700" y2="1514" quelle="Energieausweis" name="E173" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1462" x2="920" y2="1514" stift="1"/>
  <feld x="720" y="1468" x2="910" y2="1514" quelle="Energieausweis" name="E174" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1462" x2="1130" y2="1514" stift="1"/>
  <feld x="930" y="1468" x2="1120" y2="1514" quelle="Energieausweis" name="E175" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1462" x2="1320" y2="1514" stift="1"/>
  <feld x="1140" y="1468" x2="1310" y2="1514" quelle="Energieausweis" name="E176" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1462" x2="1550" y2="1514" stift="1"/>
  <feld x="1330" y="1468" x2="1540" y2="1514" quelle="Energieausweis" name="E177" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1462" x2="1780" y2="1514" stift="1"/>
  <feld x="1560" y="1468" x2="1770" y2="1514" quelle="Energieausweis" name="E178" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1462" x2="2000" y2="1514" stift="1"/>
  <feld x="1790" y="1468" x2="1990" y2="1514" quelle="Energieausweis" name="E179" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1514" x2="330" y2="1566" stift="1"/>
  <feld x="110" y="1520" x2="320" y2="1566" quelle="Energieausweis" name="E181" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1514" x2="520" y2="1566" stift="1"/>
  <feld x="340" y="1520" x2="510" y2="1566" quelle="Energieausweis" name="E182" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1514" x2="710" y2="1566" stift="1"/>
  <feld x="530" y="1520" x2="700" y2="1566" quelle="Energieausweis" name="E183" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1514" x2="920" y2="1566" stift="1"/>
  <feld x="720" y="1520" x2="910" y2="1566" quelle="Energieausweis" name="E184" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1514" x2="1130" y2="1566" stift="1"/>
  <feld x="930" y="1520" x2="1120" y2="1566" quelle="Energieausweis" name="E185" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1514" x2="1320" y2="1566" stift="1"/>
  <feld x="1140" y="1520" x2="1310" y2="1566" quelle="Energieausweis" name="E186" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1514" x2="1550" y2="1566" stift="1"/>
  <feld x="1330" y="1520" x2="1540" y2="1566" quelle="Energieausweis" name="E187" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1514" x2="1780" y2="1566" stift="1"/>
  <feld x="1560" y="1520" x2="1770" y2="1566" quelle="Energieausweis" name="E188" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1514" x2="2000" y2="1566" stift="1"/>
  <feld x="1790" y="1520" x2="1990" y2="1566" quelle="Energieausweis" name="E189" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1566" x2="330" y2="1618" stift="1"/>
  <feld x="110" y="1572" x2="320" y2="1618" quelle="Energieausweis" name="E191" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1566" x2="520" y2="1618" stift="1"/>
  <feld x="340" y="1572" x2="510" y2="1618" quelle="Energieausweis" name="E192" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1566" x2="710" y2="1618" stift="1"/>
  <feld x="530" y="1572" x2="700" y2="1618" quelle="Energieausweis" name="E193" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1566" x2="920" y2="1618" stift="1"/>
  <feld x="720" y="1572" x2="910" y2="1618" quelle="Energieausweis" name="E194" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1566" x2="1130" y2="1618" stift="1"/>
  <feld x="930" y="1572" x2="1120" y2="1618" quelle="Energieausweis" name="E195" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1566" x2="1320" y2="1618" stift="1"/>
  <feld x="1140" y="1572" x2="1310" y2="1618" quelle="Energieausweis" name="E196" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1566" x2="1550" y2="1618" stift="1"/>
  <feld x="1330" y="1572" x2="1540" y2="1618" quelle="Energieausweis" name="E197" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1566" x2="1780" y2="1618" stift="1"/>
  <feld x="1560" y="1572" x2="1770" y2="1618" quelle="Energieausweis" name="E198" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1566" x2="2000" y2="1618" stift="1"/>
  <feld x="1790" y="1572" x2="1990" y2="1618" quelle="Energieausweis" name="E199" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1618" x2="330" y2="1670" stift="1"/>
  <feld x="110" y="1624" x2="320" y2="1670" quelle="Energieausweis" name="E201" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1618" x2="520" y2="1670" stift="1"/>
  <feld x="340" y="1624" x2="510" y2="1670" quelle="Energieausweis" name="E202" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1618" x2="710" y2="1670" stift="1"/>
  <feld x="530" y="1624" x2="700" y2="1670" quelle="Energieausweis" name="E203" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1618" x2="920" y2="1670" stift="1"/>
  <feld x="720" y="1624" x2="910" y2="1670" quelle="Energieausweis" name="E204" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1618" x2="1130" y2="1670" stift="1"/>
  <feld x="930" y="1624" x2="1120" y2="1670" quelle="Energieausweis" name="E205" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1618" x2="1320" y2="1670" stift="1"/>
  <feld x="1140" y="1624" x2="1310" y2="1670" quelle="Energieausweis" name="E206" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1618" x2="1550" y2="1670" stift="1"/>
  <feld x="1330" y="1624" x2="1540" y2="1670" quelle="Energieausweis" name="E207" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1618" x2="1780" y2="1670" stift="1"/>
  <feld x="1560" y="1624" x2="1770" y2="1670" quelle="Energieausweis" name="E208" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1618" x2="2000" y2="1670" stift="1"/>
  <feld x="1790" y="1624" x2="1990" y2="1670" quelle="Energieausweis" name="E209" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1670" x2="330" y2="1722" stift="1"/>
  <feld x="110" y="1676" x2="320" y2="1722" quelle="Energieausweis" name="E211" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1670" x2="520" y2="1722" stift="1"/>
  <feld x="340" y="1676" x2="510" y2="1722" quelle="Energieausweis" name="E212" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1670" x2="710" y2="1722" stift="1"/>
  <feld x="530" y="1676" x2="700" y2="1722" quelle="Energieausweis" name="E213" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1670" x2="920" y2="1722" stift="1"/>
  <feld x="720" y="1676" x2="910" y2="1722" quelle="Energieausweis" name="E214" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1670" x2="1130" y2="1722" stift="1"/>
  <feld x="930" y="1676" x2="1120" y2="1722" quelle="Energieausweis" name="E215" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1670" x2="1320" y2="1722" stift="1"/>
  <feld x="1140" y="1676" x2="1310" y2="1722" quelle="Energieausweis" name="E216" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1670" x2="1550" y2="1722" stift="1"/>
  <feld x="1330" y="1676" x2="1540" y2="1722" quelle="Energieausweis" name="E217" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1670" x2="1780" y2="1722" stift="1"/>
  <feld x="1560" y="1676" x2="1770" y2="1722" quelle="Energieausweis" name="E218" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1670" x2="2000" y2="1722" stift="1"/>
  <feld x="1790" y="1676" x2="1990" y2="1722" quelle="Energieausweis" name="E219" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1722" x2="330" y2="1774" stift="1"/>
  <feld x="110" y="1728" x2="320" y2="1774" quelle="Energieausweis" name="E221" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1722" x2="520" y2="1774" stift="1"/>
  <feld x="340" y="1728" x2="510" y2="1774" quelle="Energieausweis" name="E222" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1722" x2="710" y2="1774" stift="1"/>
  <feld x="530" y="1728" x2="700" y2="1774" quelle="Energieausweis" name="E223" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1722" x2="920" y2="1774" stift="1"/>
  <feld x="720" y="1728" x2="910" y2="1774" quelle="Energieausweis" name="E224" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1722" x2="1130" y2="1774" stift="1"/>
  <feld x="930" y="1728" x2="1120" y2="1774" quelle="Energieausweis" name="E225" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1722" x2="1320" y2="1774" stift="1"/>
  <feld x="1140" y="1728" x2="1310" y2="1774" quelle="Energieausweis" name="E226" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1722" x2="1550" y2="1774" stift="1"/>
  <feld x="1330" y="1728" x2="1540" y2="1774" quelle="Energieausweis" name="E227" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1722" x2="1780" y2="1774" stift="1"/>
  <feld x="1560" y="1728" x2="1770" y2="1774" quelle="Energieausweis" name="E228" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1722" x2="2000" y2="1774" stift="1"/>
  <feld x="1790" y="1728" x2="1990" y2="1774" quelle="Energieausweis" name="E229" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1774" x2="330" y2="1826" stift="1"/>
  <feld x="110" y="1780" x2="320" y2="1826" quelle="Energieausweis" name="E231" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1774" x2="520" y2="1826" stift="1"/>
  <feld x="340" y="1780" x2="510" y2="1826" quelle="Energieausweis" name="E232" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1774" x2="710" y2="1826" stift="1"/>
  <feld x="530" y="1780" x2="700" y2="1826" quelle="Energieausweis" name="E233" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1774" x2="920" y2="1826" stift="1"/>
  <feld x="720" y="1780" x2="910" y2="1826" quelle="Energieausweis" name="E234" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1774" x2="1130" y2="1826" stift="1"/>
  <feld x="930" y="1780" x2="1120" y2="1826" quelle="Energieausweis" name="E235" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1774" x2="1320" y2="1826" stift="1"/>
  <feld x="1140" y="1780" x2="1310" y2="1826" quelle="Energieausweis" name="E236" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1774" x2="1550" y2="1826" stift="1"/>
  <feld x="1330" y="1780" x2="1540" y2="1826" quelle="Energieausweis" name="E237" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1774" x2="1780" y2="1826" stift="1"/>
  <feld x="1560" y="1780" x2="1770" y2="1826" quelle="Energieausweis" name="E238" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1774" x2="2000" y2="1826" stift="1"/>
  <feld x="1790" y="1780" x2="1990" y2="1826" quelle="Energieausweis" name="E239" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1826" x2="330" y2="1878" stift="1"/>
  <feld x="110" y="1832" x2="320" y2="1878" quelle="Energieausweis" name="E241" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1826" x2="520" y2="1878" stift="1"/>
  <feld x="340" y="1832" x2="510" y2="1878" quelle="Energieausweis" name="E242" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1826" x2="710" y2="1878" stift="1"/>
  <feld x="530" y="1832" x2="700" y2="1878" quelle="Energieausweis" name="E243" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1826" x2="920" y2="1878" stift="1"/>
  <feld x="720" y="1832" x2="910" y2="1878" quelle="Energieausweis" name="E244" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1826" x2="1130" y2="1878" stift="1"/>
  <feld x="930" y="1832" x2="1120" y2="1878" quelle="Energieausweis" name="E245" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1826" x2="1320" y2="1878" stift="1"/>
  <feld x="1140" y="1832" x2="1310" y2="1878" quelle="Energieausweis" name="E246" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1826" x2="1550" y2="1878" stift="1"/>
  <feld x="1330" y="1832" x2="1540" y2="1878" quelle="Energieausweis" name="E247" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1826" x2="1780" y2="1878" stift="1"/>
  <feld x="1560" y="1832" x2="1770" y2="1878" quelle="Energieausweis" name="E248" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1826" x2="2000" y2="1878" stift="1"/>
  <feld x="1790" y="1832" x2="1990" y2="1878" quelle="Energieausweis" name="E249" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1878" x2="1780" y2="1930" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="1884" x2="1775" y2="1930" groesse="7" fett="1" ausrichtung="mitte">Durchschnitt</text>
  <rahmen x="1780" y="1878" x2="2000" y2="1930" stift="2"/>
  <feld x="1790" y="1884" x2="1990" y2="1930" quelle="Energieausweis" name="Durchschnitt" groesse="7" fett="1" ausrichtung="rechts"></feld>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
