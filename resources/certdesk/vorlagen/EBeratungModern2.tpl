<?xml version="1.0" encoding="UTF-8"?>
<!-- Fortsetzung der Maßnahmen eines Modernisierungsvorschlags -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Modernisierungsmaßnahmen (Fortsetzung)</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <flaeche x="220" y="500" x2="1880" y2="555" farbe="#e6eef5"/>
  <text x="230" y="505" x2="1400" y2="550" groesse="9" fett="1">Modernisierungsmaßnahme</text>
  <text x="1410" y="505" x2="1870" y2="550" groesse="9" fett="1" ausrichtung="rechts">Investitionskosten</text>
  <feld x="230" y="561" x2="1400" y2="607" quelle="Energieberatung" name="Modernisierung1" groesse="9"></feld>
  <feld x="1410" y="561" x2="1870" y2="607" quelle="Energieberatung" name="Investkosten1" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="607" x2="1880" y2="607" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="613" x2="1400" y2="659" quelle="Energieberatung" name="Modernisierung2" groesse="9"></feld>
  <feld x="1410" y="613" x2="1870" y2="659" quelle="Energieberatung" name="Investkosten2" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="659" x2="1880" y2="659" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="665" x2="1400" y2="711" quelle="Energieberatung" name="Modernisierung3" groesse="9"></feld>
  <feld x="1410" y="665" x2="1870" y2="711" quelle="Energieberatung" name="Investkosten3" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="711" x2="1880" y2="711" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="717" x2="1400" y2="763" quelle="Energieberatung" name="Modernisierung4" groesse="9"></feld>
  <feld x="1410" y="717" x2="1870" y2="763" quelle="Energieberatung" name="Investkosten4" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="763" x2="1880" y2="763" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="769" x2="1400" y2="815" quelle="Energieberatung" name="Modernisierung5" groesse="9"></feld>
  <feld x="1410" y="769" x2="1870" y2="815" quelle="Energieberatung" name="Investkosten5" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="815" x2="1880" y2="815" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="821" x2="1400" y2="867" quelle="Energieberatung" name="Modernisierung6" groesse="9"></feld>
  <feld x="1410" y="821" x2="1870" y2="867" quelle="Energieberatung" name="Investkosten6" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="867" x2="1880" y2="867" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="873" x2="1400" y2="919" quelle="Energieberatung" name="Modernisierung7" groesse="9"></feld>
  <feld x="1410" y="873" x2="1870" y2="919" quelle="Energieberatung" name="Investkosten7" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="919" x2="1880" y2="919" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="925" x2="1400" y2="971" quelle="Energieberatung" name="Modernisierung8" groesse="9"></feld>
  <feld x="1410" y="925" x2="1870" y2="971" quelle="Energieberatung" name="Investkosten8" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="971" x2="1880" y2="971" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="977" x2="1400" y2="1023" quelle="Energieberatung" name="Modernisierung9" groesse="9"></feld>
  <feld x="1410" y="977" x2="1870" y2="1023" quelle="Energieberatung" name="Investkosten9" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1023" x2="1880" y2="1023" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1029" x2="1400" y2="1075" quelle="Energieberatung" name="Modernisierung10" groesse="9"></feld>
  <feld x="1410" y="1029" x2="1870" y2="1075" quelle="Energieberatung" name="Investkosten10" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1075" x2="1880" y2="1075" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1081" x2="1400" y2="1127" quelle="Energieberatung" name="Modernisierung11" groesse="9"></feld>
  <feld x="1410" y="1081" x2="1870" y2="1127" quelle="Energieberatung" name="Investkosten11" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1127" x2="1880" y2="1127" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1133" x2="1400" y2="1179" quelle="Energieberatung" name="Modernisierung12" groesse="9"></feld>
  <feld x="1410" y="1133" x2="1870" y2="1179" quelle="Energieberatung" name="Investkosten12" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1179" x2="1880" y2="1179" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1185" x2="1400" y2="1231" quelle="Energieberatung" name="Modernisierung13" groesse="9"></feld>
  <feld x="1410" y="1185" x2="1870" y2="1231" quelle="Energieberatung" name="Investkosten13" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1231" x2="1880" y2="1231" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1237" x2="1400" y2="1283" quelle="Energieberatung" name="Modernisierung14" groesse="9"></feld>
  <feld x="1410" y="1237" x2="1870" y2="1283" quelle="Energieberatung" name="Investkosten14" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1283" x2="1880" y2="1283" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1289" x2="1400" y2="1335" quelle="Energieberatung" name="Modernisierung15" groesse="9"></feld>
  <feld x="1410" y="1289" x2="1870" y2="1335" quelle="Energieberatung" name="Investkosten15" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1335" x2="1880" y2="1335" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1341" x2="1400" y2="1387" quelle="Energieberatung" name="Modernisierung16" groesse="9"></feld>
  <feld x="1410" y="1341" x2="1870" y2="1387" quelle="Energieberatung" name="Investkosten16" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1387" x2="1880" y2="1387" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1393" x2="1400" y2="1439" quelle="Energieberatung" name="Modernisierung17" groesse="9"></feld>
  <feld x="1410" y="1393" x2="1870" y2="1439" quelle="Energieberatung" name="Investkosten17" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1439" x2="1880" y2="1439" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1445" x2="1400" y2="1491" quelle="Energieberatung" name="Modernisierung18" groesse="9"></feld>
  <feld x="1410" y="1445" x2="1870" y2="1491" quelle="Energieberatung" name="Investkosten18" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1491" x2="1880" y2="1491" stift="1" farbe="#b0b0b0"/>
  <linie x="220" y="1493" x2="1880" y2="1493" stift="3"/>
  <text x="230" y="1499" x2="1400" y2="1546" groesse="9" fett="1">Investitionskosten gesamt</text>
  <feld x="1410" y="1499" x2="1870" y2="1546" quelle="Energieberatung" name="InvestKostenGesamt" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <rahmen x="220" y="500" x2="1880" y2="1549" stift="2"/>
</vorlage>
