<?xml version="1.0" encoding="UTF-8"?>
<!-- Verbrauchserfassung: Energieträger, Nutzung, Abrechnungszeiträume, Mittelwerte -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Verbrauchserfassung</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <flaeche x="220" y="500" x2="1880" y2="640" farbe="#e6eef5"/>
  <text x="230" y="510" x2="750" y2="555" groesse="8" fett="1">Energieträger</text>
  <text x="230" y="560" x2="750" y2="605" groesse="8" fett="1">Einheit</text>
  <feld x="760" y="510" x2="1030" y2="555" quelle="Energieberatung" name="V_Etr1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="760" y="560" x2="1030" y2="605" quelle="Energieberatung" name="V_EtrEinheit1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="510" x2="1310" y2="555" quelle="Energieberatung" name="V_Etr2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="560" x2="1310" y2="605" quelle="Energieberatung" name="V_EtrEinheit2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="510" x2="1590" y2="555" quelle="Energieberatung" name="V_Etr3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="560" x2="1590" y2="605" quelle="Energieberatung" name="V_EtrEinheit3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="510" x2="1870" y2="555" quelle="Energieberatung" name="V_Etr4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="560" x2="1870" y2="605" quelle="Energieberatung" name="V_EtrEinheit4" groesse="8" ausrichtung="rechts"></feld>
  <text x="230" y="650" x2="750" y2="695" groesse="8">Raumheizung</text>
  <feld x="760" y="650" x2="1030" y2="695" quelle="Energieberatung" name="V_Raumheizung1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="650" x2="1310" y2="695" quelle="Energieberatung" name="V_Raumheizung2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="650" x2="1590" y2="695" quelle="Energieberatung" name="V_Raumheizung3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="650" x2="1870" y2="695" quelle="Energieberatung" name="V_Raumheizung4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <linie x="220" y="695" x2="1880" y2="695" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="695" x2="750" y2="740" groesse="8">Warmwasserbereitung</text>
  <feld x="760" y="695" x2="1030" y2="740" quelle="Energieberatung" name="V_WWBereitung1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="695" x2="1310" y2="740" quelle="Energieberatung" name="V_WWBereitung2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="695" x2="1590" y2="740" quelle="Energieberatung" name="V_WWBereitung3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="695" x2="1870" y2="740" quelle="Energieberatung" name="V_WWBereitung4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <linie x="220" y="740" x2="1880" y2="740" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="740" x2="750" y2="785" groesse="8">Kochen</text>
  <feld x="760" y="740" x2="1030" y2="785" quelle="Energieberatung" name="V_Kochen1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="740" x2="1310" y2="785" quelle="Energieberatung" name="V_Kochen2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="740" x2="1590" y2="785" quelle="Energieberatung" name="V_Kochen3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="740" x2="1870" y2="785" quelle="Energieberatung" name="V_Kochen4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <linie x="220" y="785" x2="1880" y2="785" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="785" x2="750" y2="830" groesse="8">Licht / Haushaltsstrom</text>
  <feld x="760" y="785" x2="1030" y2="830" quelle="Energieberatung" name="V_Licht1" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="785" x2="1310" y2="830" quelle="Energieberatung" name="V_Licht2" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="785" x2="1590" y2="830" quelle="Energieberatung" name="V_Licht3" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="785" x2="1870" y2="830" quelle="Energieberatung" name="V_Licht4" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <linie x="220" y="830" x2="1880" y2="830" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="860" x2="1880" y2="910" groesse="10" fett="1">Abrechnungszeiträume (* für den Mittelwert verwendet)</text>
  <flaeche x="220" y="915" x2="1880" y2="965" farbe="#e6eef5"/>
  <text x="230" y="920" x2="330" y2="965" groesse="8"></text>
  <text x="260" y="920" x2="500" y2="965" groesse="8" fett="1">von</text>
  <text x="510" y="920" x2="750" y2="965" groesse="8" fett="1">bis</text>
  <feld x="225" y="965" x2="255" y2="1010" quelle="Energieberatung" name="V_Verwendet1" groesse="8" fett="1"></feld>
  <feld x="260" y="965" x2="500" y2="1010" quelle="Energieberatung" name="V_ZeitraumVon1" groesse="8"></feld>
  <feld x="510" y="965" x2="750" y2="1010" quelle="Energieberatung" name="V_ZeitraumBis1" groesse="8"></feld>
  <feld x="760" y="965" x2="1030" y2="1010" quelle="Energieberatung" name="V_Verbrauch11" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="965" x2="1310" y2="1010" quelle="Energieberatung" name="V_Verbrauch12" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="965" x2="1590" y2="1010" quelle="Energieberatung" name="V_Verbrauch13" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="965" x2="1870" y2="1010" quelle="Energieberatung" name="V_Verbrauch14" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1010" x2="1880" y2="1010" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1010" x2="255" y2="1055" quelle="Energieberatung" name="V_Verwendet2" groesse="8" fett="1"></feld>
  <feld x="260" y="1010" x2="500" y2="1055" quelle="Energieberatung" name="V_ZeitraumVon2" groesse="8"></feld>
  <feld x="510" y="1010" x2="750" y2="1055" quelle="Energieberatung" name="V_ZeitraumBis2" groesse="8"></feld>
  <feld x="760" y="1010" x2="1030" y2="1055" quelle="Energieberatung" name="V_Verbrauch21" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1010" x2="1310" y2="1055" quelle="Energieberatung" name="V_Verbrauch22" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1010" x2="1590" y2="1055" quelle="Energieberatung" name="V_Verbrauch23" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1010" x2="1870" y2="1055" quelle="Energieberatung" name="V_Verbrauch24" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1055" x2="1880" y2="1055" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1055" x2="255" y2="1100" quelle="Energieberatung" name="V_Verwendet3" groesse="8" fett="1"></feld>
  <feld x="260" y="1055" x2="500" y2="1100" quelle="Energieberatung" name="V_ZeitraumVon3" groesse="8"></feld>
  <feld x="510" y="1055" x2="750" y2="1100" quelle="Energieberatung" name="V_ZeitraumBis3" groesse="8"></feld>
  <feld x="760" y="1055" x2="1030" y2="1100" quelle="Energieberatung" name="V_Verbrauch31" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1055" x2="1310" y2="1100" quelle="Energieberatung" name="V_Verbrauch32" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1055" x2="1590" y2="1100" quelle="Energieberatung" name="V_Verbrauch33" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1055" x2="1870" y2="1100" quelle="Energieberatung" name="V_Verbrauch34" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1100" x2="1880" y2="1100" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1100" x2="255" y2="1145" quelle="Energieberatung" name="V_Verwendet4" groesse="8" fett="1"></feld>
  <feld x="260" y="1100" x2="500" y2="1145" quelle="Energieberatung" name="V_ZeitraumVon4" groesse="8"></feld>
  <feld x="510" y="1100" x2="750" y2="1145" quelle="Energieberatung" name="V_ZeitraumBis4" groesse="8"></feld>
  <feld x="760" y="1100" x2="1030" y2="1145" quelle="Energieberatung" name="V_Verbrauch41" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1100" x2="1310" y2="1145" quelle="Energieberatung" name="V_Verbrauch42" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1100" x2="1590" y2="1145" quelle="Energieberatung" name="V_Verbrauch43" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1100" x2="1870" y2="1145" quelle="Energieberatung" name="V_Verbrauch44" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1145" x2="1880" y2="1145" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1145" x2="255" y2="1190" quelle="Energieberatung" name="V_Verwendet5" groesse="8" fett="1"></feld>
  <feld x="260" y="1145" x2="500" y2="1190" quelle="Energieberatung" name="V_ZeitraumVon5" groesse="8"></feld>
  <feld x="510" y="1145" x2="750" y2="1190" quelle="Energieberatung" name="V_ZeitraumBis5" groesse="8"></feld>
  <feld x="760" y="1145" x2="1030" y2="1190" quelle="Energieberatung" name="V_Verbrauch51" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1145" x2="1310" y2="1190" quelle="Energieberatung" name="V_Verbrauch52" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1145" x2="1590" y2="1190" quelle="Energieberatung" name="V_Verbrauch53" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1145" x2="1870" y2="1190" quelle="Energieberatung" name="V_Verbrauch54" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1190" x2="1880" y2="1190" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1190" x2="255" y2="1235" quelle="Energieberatung" name="V_Verwendet6" groesse="8" fett="1"></feld>
  <feld x="260" y="1190" x2="500" y2="1235" quelle="Energieberatung" name="V_ZeitraumVon6" groesse="8"></feld>
  <feld x="510" y="1190" x2="750" y2="1235" quelle="Energieberatung" name="V_ZeitraumBis6" groesse="8"></feld>
  <feld x="760" y="1190" x2="1030" y2="1235" quelle="Energieberatung" name="V_Verbrauch61" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1190" x2="1310" y2="1235" quelle="Energieberatung" name="V_Verbrauch62" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1190" x2="1590" y2="1235" quelle="Energieberatung" name="V_Verbrauch63" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1190" x2="1870" y2="1235" quelle="Energieberatung" name="V_Verbrauch64" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1235" x2="1880" y2="1235" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1235" x2="255" y2="1280" quelle="Energieberatung" name="V_Verwendet7" groesse="8" fett="1"></feld>
  <feld x="260" y="1235" x2="500" y2="1280" quelle="Energieberatung" name="V_ZeitraumVon7" groesse="8"></feld>
  <feld x="510" y="1235" x2="750" y2="1280" quelle="Energieberatung" name="V_ZeitraumBis7" groesse="8"></feld>
  <feld x="760" y="1235" x2="1030" y2="1280" quelle="Energieberatung" name="V_Verbrauch71" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1235" x2="1310" y2="1280" quelle="Energieberatung" name="V_Verbrauch72" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1235" x2="1590" y2="1280" quelle="Energieberatung" name="V_Verbrauch73" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1235" x2="1870" y2="1280" quelle="Energieberatung" name="V_Verbrauch74" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1280" x2="1880" y2="1280" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1280" x2="255" y2="1325" quelle="Energieberatung" name="V_Verwendet8" groesse="8" fett="1"></feld>
  <feld x="260" y="1280" x2="500" y2="1325" quelle="Energieberatung" name="V_ZeitraumVon8" groesse="8"></feld>
  <feld x="510" y="1280" x2="750" y2="1325" quelle="Energieberatung" name="V_ZeitraumBis8" groesse="8"></feld>
  <feld x="760" y="1280" x2="1030" y2="1325" quelle="Energieberatung" name="V_Verbrauch81" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1280" x2="1310" y2="1325" quelle="Energieberatung" name="V_Verbrauch82" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1280" x2="1590" y2="1325" quelle="Energieberatung" name="V_Verbrauch83" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1280" x2="1870" y2="1325" quelle="Energieberatung" name="V_Verbrauch84" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1325" x2="1880" y2="1325" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1325" x2="255" y2="1370" quelle="Energieberatung" name="V_Verwendet9" groesse="8" fett="1"></feld>
  <feld x="260" y="1325" x2="500" y2="1370" quelle="Energieberatung" name="V_ZeitraumVon9" groesse="8"></feld>
  <feld x="510" y="1325" x2="750" y2="1370" quelle="Energieberatung" name="V_ZeitraumBis9" groesse="8"></feld>
  <feld x="760" y="1325" x2="1030" y2="1370" quelle="Energieberatung" name="V_Verbrauch91" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1325" x2="1310" y2="1370" quelle="Energieberatung" name="V_Verbrauch92" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1325" x2="1590" y2="1370" quelle="Energieberatung" name="V_Verbrauch93" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1325" x2="1870" y2="1370" quelle="Energieberatung" name="V_Verbrauch94" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1370" x2="1880" y2="1370" stift="1" farbe="#b0b0b0"/>
  <feld x="225" y="1370" x2="255" y2="1415" quelle="Energieberatung" name="V_Verwendet10" groesse="8" fett="1"></feld>
  <feld x="260" y="1370" x2="500" y2="1415" quelle="Energieberatung" name="V_ZeitraumVon10" groesse="8"></feld>
  <feld x="510" y="1370" x2="750" y2="1415" quelle="Energieberatung" name="V_ZeitraumBis10" groesse="8"></feld>
  <feld x="760" y="1370" x2="1030" y2="1415" quelle="Energieberatung" name="V_Verbrauch101" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1040" y="1370" x2="1310" y2="1415" quelle="Energieberatung" name="V_Verbrauch102" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1320" y="1370" x2="1590" y2="1415" quelle="Energieberatung" name="V_Verbrauch103" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1600" y="1370" x2="1870" y2="1415" quelle="Energieberatung" name="V_Verbrauch104" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1415" x2="1880" y2="1415" stift="1" farbe="#b0b0b0"/>
  <linie x="220" y="1417" x2="1880" y2="1417" stift="3"/>
  <text x="230" y="1423" x2="750" y2="1470" groesse="8" fett="1">Mittelwert</text>
  <feld x="760" y="1423" x2="1030" y2="1470" quelle="Energieberatung" name="V_Verbrauch111" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1040" y="1423" x2="1310" y2="1470" quelle="Energieberatung" name="V_Verbrauch112" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1320" y="1423" x2="1590" y2="1470" quelle="Energieberatung" name="V_Verbrauch113" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <feld x="1600" y="1423" x2="1870" y2="1470" quelle="Energieberatung" name="V_Verbrauch114" groesse="8" fett="1" ausrichtung="rechts"></feld>
  <text x="220" y="1505" x2="1880" y2="1555" groesse="10" fett="1">Nutzungsänderungen oder Modernisierungsmaßnahmen</text>
  <text x="230" y="1560" x2="300" y2="1605" groesse="8">1.</text>
  <feld x="300" y="1560" x2="1880" y2="1605" quelle="Energieberatung" name="V_Nutzungsaenderung1" groesse="8"></feld>
  <text x="230" y="1605" x2="300" y2="1650" groesse="8">2.</text>
  <feld x="300" y="1605" x2="1880" y2="1650" quelle="Energieberatung" name="V_Nutzungsaenderung2" groesse="8"></feld>
  <text x="230" y="1650" x2="300" y2="1695" groesse="8">3.</text>
  <feld x="300" y="1650" x2="1880" y2="1695" quelle="Energieberatung" name="V_Nutzungsaenderung3" groesse="8"></feld>
  <text x="230" y="1695" x2="300" y2="1740" groesse="8">4.</text>
  <feld x="300" y="1695" x2="1880" y2="1740" quelle="Energieberatung" name="V_Nutzungsaenderung4" groesse="8"></feld>
  <text x="230" y="1740" x2="300" y2="1785" groesse="8">5.</text>
  <feld x="300" y="1740" x2="1880" y2="1785" quelle="Energieberatung" name="V_Nutzungsaenderung5" groesse="8"></feld>
  <text x="230" y="1785" x2="300" y2="1830" groesse="8">6.</text>
  <feld x="300" y="1785" x2="1880" y2="1830" quelle="Energieberatung" name="V_Nutzungsaenderung6" groesse="8"></feld>
  <text x="230" y="1830" x2="300" y2="1875" groesse="8">7.</text>
  <feld x="300" y="1830" x2="1880" y2="1875" quelle="Energieberatung" name="V_Nutzungsaenderung7" groesse="8"></feld>
  <text x="230" y="1875" x2="300" y2="1920" groesse="8">8.</text>
  <feld x="300" y="1875" x2="1880" y2="1920" quelle="Energieberatung" name="V_Nutzungsaenderung8" groesse="8"></feld>
  <text x="230" y="1920" x2="300" y2="1965" groesse="8">9.</text>
  <feld x="300" y="1920" x2="1880" y2="1965" quelle="Energieberatung" name="V_Nutzungsaenderung9" groesse="8"></feld>
  <text x="230" y="1965" x2="300" y2="2010" groesse="8">10.</text>
  <feld x="300" y="1965" x2="1880" y2="2010" quelle="Energieberatung" name="V_Nutzungsaenderung10" groesse="8"></feld>
</vorlage>
