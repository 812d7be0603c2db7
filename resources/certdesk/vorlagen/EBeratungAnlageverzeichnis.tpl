<?xml version="1.0" encoding="UTF-8"?>
<!-- Anlagenverzeichnis: die beigefügten Unterlagen -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Anlagenverzeichnis</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="230" y="545" x2="270" y2="585" stift="2"/>
  <feld x="230" y="550" x2="270" y2="585" quelle="Energieberatung" name="Anlage1" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="545" x2="1880" y2="590" groesse="9">Anlagenbewertung nach DIN V 4701-10</text>
  <rahmen x="230" y="605" x2="270" y2="645" stift="2"/>
  <feld x="230" y="610" x2="270" y2="645" quelle="Energieberatung" name="Anlage2" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="605" x2="1880" y2="650" groesse="9">Energieausweis nach §§ 16 ff. EnEV</text>
  <rahmen x="230" y="665" x2="270" y2="705" stift="2"/>
  <feld x="230" y="670" x2="270" y2="705" quelle="Energieberatung" name="Anlage3" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="665" x2="1880" y2="710" groesse="9">Ausführlicher Nachweis nach EnEV</text>
  <rahmen x="230" y="725" x2="270" y2="765" stift="2"/>
  <feld x="230" y="730" x2="270" y2="765" quelle="Energieberatung" name="Anlage4" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="725" x2="1880" y2="770" groesse="9">Schornsteinfegerprotokoll</text>
  <rahmen x="230" y="785" x2="270" y2="825" stift="2"/>
  <feld x="230" y="790" x2="270" y2="825" quelle="Energieberatung" name="Anlage5" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="785" x2="1880" y2="830" groesse="9">U - Wert - Berechnung der Bauteile</text>
  <rahmen x="230" y="845" x2="270" y2="885" stift="2"/>
  <feld x="230" y="850" x2="270" y2="885" quelle="Energieberatung" name="Anlage6" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="845" x2="1880" y2="890" groesse="9">Dokumentation der Anschlüsse: Wärmebrücken / Luftdichtheit</text>
  <rahmen x="230" y="905" x2="270" y2="945" stift="2"/>
  <feld x="230" y="910" x2="270" y2="945" quelle="Energieberatung" name="Anlage7" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="905" x2="1880" y2="950" groesse="9">Messprotokoll Blowerdoor - Drucktest</text>
  <rahmen x="230" y="965" x2="270" y2="1005" stift="2"/>
  <feld x="230" y="970" x2="270" y2="1005" quelle="Energieberatung" name="Anlage8" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <text x="300" y="965" x2="1880" y2="1010" groesse="9">Informationen zum energiebewussten Verhalten</text>
  <rahmen x="230" y="1025" x2="270" y2="1065" stift="2"/>
  <feld x="230" y="1030" x2="270" y2="1065" quelle="Energieberatung" name="Anlage9" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1025" x2="1880" y2="1070" quelle="Energieberatung" name="AnlageText1" groesse="9"></feld>
  <rahmen x="230" y="1085" x2="270" y2="1125" stift="2"/>
  <feld x="230" y="1090" x2="270" y2="1125" quelle="Energieberatung" name="Anlage10" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1085" x2="1880" y2="1130" quelle="Energieberatung" name="AnlageText2" groesse="9"></feld>
  <rahmen x="230" y="1145" x2="270" y2="1185" stift="2"/>
  <feld x="230" y="1150" x2="270" y2="1185" quelle="Energieberatung" name="Anlage11" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1145" x2="1880" y2="1190" quelle="Energieberatung" name="AnlageText3" groesse="9"></feld>
  <rahmen x="230" y="1205" x2="270" y2="1245" stift="2"/>
  <feld x="230" y="1210" x2="270" y2="1245" quelle="Energieberatung" name="Anlage12" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1205" x2="1880" y2="1250" quelle="Energieberatung" name="AnlageText4" groesse="9"></feld>
  <rahmen x="230" y="1265" x2="270" y2="1305" stift="2"/>
  <feld x="230" y="1270" x2="270" y2="1305" quelle="Energieberatung" name="Anlage13" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1265" x2="1880" y2="1310" quelle="Energieberatung" name="AnlageText5" groesse="9"></feld>
  <rahmen x="230" y="1325" x2="270" y2="1365" stift="2"/>
  <feld x="230" y="1330" x2="270" y2="1365" quelle="Energieberatung" name="Anlage14" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1325" x2="1880" y2="1370" quelle="Energieberatung" name="AnlageText6" groesse="9"></feld>
  <rahmen x="230" y="1385" x2="270" y2="1425" stift="2"/>
  <feld x="230" y="1390" x2="270" y2="1425" quelle="Energieberatung" name="Anlage15" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1385" x2="1880" y2="1430" quelle="Energieberatung" name="AnlageText7" groesse="9"></feld>
  <rahmen x="230" y="1445" x2="270" y2="1485" stift="2"/>
  <feld x="230" y="1450" x2="270" y2="1485" quelle="Energieberatung" name="Anlage16" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1445" x2="1880" y2="1490" quelle="Energieberatung" name="AnlageText8" groesse="9"></feld>
  <rahmen x="230" y="1505" x2="270" y2="1545" stift="2"/>
  <feld x="230" y="1510" x2="270" y2="1545" quelle="Energieberatung" name="Anlage17" groesse="8" fett="1" ausrichtung="mitte"></feld>
  <feld x="300" y="1505" x2="1880" y2="1550" quelle="Energieberatung" name="AnlageText9" groesse="9"></feld>
</vorlage>
