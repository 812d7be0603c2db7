<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieunabhängige Kosten eines Zustands -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Energieunabhängige Kosten</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <flaeche x="220" y="520" x2="1880" y2="580" farbe="#e6eef5"/>
  <text x="230" y="530" x2="1400" y2="575" groesse="9" fett="1">Kostenart</text>
  <text x="1410" y="530" x2="1870" y2="575" groesse="9" fett="1" ausrichtung="rechts">Kosten pro Jahr</text>
  <feld x="230" y="586" x2="1400" y2="635" quelle="Energieberatung" name="Modernisierung1" groesse="9"></feld>
  <feld x="1410" y="586" x2="1870" y2="635" quelle="Energieberatung" name="Investkosten1" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="635" x2="1880" y2="635" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="641" x2="1400" y2="690" quelle="Energieberatung" name="Modernisierung2" groesse="9"></feld>
  <feld x="1410" y="641" x2="1870" y2="690" quelle="Energieberatung" name="Investkosten2" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="690" x2="1880" y2="690" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="696" x2="1400" y2="745" quelle="Energieberatung" name="Modernisierung3" groesse="9"></feld>
  <feld x="1410" y="696" x2="1870" y2="745" quelle="Energieberatung" name="Investkosten3" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="745" x2="1880" y2="745" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="751" x2="1400" y2="800" quelle="Energieberatung" name="Modernisierung4" groesse="9"></feld>
  <feld x="1410" y="751" x2="1870" y2="800" quelle="Energieberatung" name="Investkosten4" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="800" x2="1880" y2="800" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="806" x2="1400" y2="855" quelle="Energieberatung" name="Modernisierung5" groesse="9"></feld>
  <feld x="1410" y="806" x2="1870" y2="855" quelle="Energieberatung" name="Investkosten5" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="855" x2="1880" y2="855" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="861" x2="1400" y2="910" quelle="Energieberatung" name="Modernisierung6" groesse="9"></feld>
  <feld x="1410" y="861" x2="1870" y2="910" quelle="Energieberatung" name="Investkosten6" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="910" x2="1880" y2="910" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="916" x2="1400" y2="965" quelle="Energieberatung" name="Modernisierung7" groesse="9"></feld>
  <feld x="1410" y="916" x2="1870" y2="965" quelle="Energieberatung" name="Investkosten7" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="965" x2="1880" y2="965" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="971" x2="1400" y2="1020" quelle="Energieberatung" name="Modernisierung8" groesse="9"></feld>
  <feld x="1410" y="971" x2="1870" y2="1020" quelle="Energieberatung" name="Investkosten8" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1020" x2="1880" y2="1020" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1026" x2="1400" y2="1075" quelle="Energieberatung" name="Modernisierung9" groesse="9"></feld>
  <feld x="1410" y="1026" x2="1870" y2="1075" quelle="Energieberatung" name="Investkosten9" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1075" x2="1880" y2="1075" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1081" x2="1400" y2="1130" quelle="Energieberatung" name="Modernisierung10" groesse="9"></feld>
  <feld x="1410" y="1081" x2="1870" y2="1130" quelle="Energieberatung" name="Investkosten10" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1130" x2="1880" y2="1130" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1136" x2="1400" y2="1185" quelle="Energieberatung" name="Modernisierung11" groesse="9"></feld>
  <feld x="1410" y="1136" x2="1870" y2="1185" quelle="Energieberatung" name="Investkosten11" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1185" x2="1880" y2="1185" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1191" x2="1400" y2="1240" quelle="Energieberatung" name="Modernisierung12" groesse="9"></feld>
  <feld x="1410" y="1191" x2="1870" y2="1240" quelle="Energieberatung" name="Investkosten12" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1240" x2="1880" y2="1240" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1246" x2="1400" y2="1295" quelle="Energieberatung" name="Modernisierung13" groesse="9"></feld>
  <feld x="1410" y="1246" x2="1870" y2="1295" quelle="Energieberatung" name="Investkosten13" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1295" x2="1880" y2="1295" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1301" x2="1400" y2="1350" quelle="Energieberatung" name="Modernisierung14" groesse="9"></feld>
  <feld x="1410" y="1301" x2="1870" y2="1350" quelle="Energieberatung" name="Investkosten14" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1350" x2="1880" y2="1350" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1356" x2="1400" y2="1405" quelle="Energieberatung" name="Modernisierung15" groesse="9"></feld>
  <feld x="1410" y="1356" x2="1870" y2="1405" quelle="Energieberatung" name="Investkosten15" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1405" x2="1880" y2="1405" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1411" x2="1400" y2="1460" quelle="Energieberatung" name="Modernisierung16" groesse="9"></feld>
  <feld x="1410" y="1411" x2="1870" y2="1460" quelle="Energieberatung" name="Investkosten16" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1460" x2="1880" y2="1460" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1466" x2="1400" y2="1515" quelle="Energieberatung" name="Modernisierung17" groesse="9"></feld>
  <feld x="1410" y="1466" x2="1870" y2="1515" quelle="Energieberatung" name="Investkosten17" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1515" x2="1880" y2="1515" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1521" x2="1400" y2="1570" quelle="Energieberatung" name="Modernisierung18" groesse="9"></feld>
  <feld x="1410" y="1521" x2="1870" y2="1570" quelle="Energieberatung" name="Investkosten18" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1570" x2="1880" y2="1570" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1576" x2="1400" y2="1625" quelle="Energieberatung" name="Modernisierung19" groesse="9"></feld>
  <feld x="1410" y="1576" x2="1870" y2="1625" quelle="Energieberatung" name="Investkosten19" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1625" x2="1880" y2="1625" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1631" x2="1400" y2="1680" quelle="Energieberatung" name="Modernisierung20" groesse="9"></feld>
  <feld x="1410" y="1631" x2="1870" y2="1680" quelle="Energieberatung" name="Investkosten20" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1680" x2="1880" y2="1680" stift="1" farbe="#b0b0b0"/>
  <linie x="220" y="1682" x2="1880" y2="1682" stift="3"/>
  <text x="230" y="1690" x2="1400" y2="1737" groesse="9" fett="1">Summe</text>
  <feld x="1410" y="1690" x2="1870" y2="1737" quelle="Energieberatung" name="InvestKostenGesamt" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <rahmen x="220" y="520" x2="1880" y2="1740" stift="2"/>
</vorlage>
