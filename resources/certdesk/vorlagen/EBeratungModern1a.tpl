<?xml version="1.0" encoding="UTF-8"?>
<!-- Energiekosten eines Modernisierungsvorschlags: Maßnahmen, Investition, Kosten, Skala -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Modernisierungsvorschlag: Maßnahmen und Energiekosten</text>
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
  <linie x="220" y="817" x2="1880" y2="817" stift="3"/>
  <text x="230" y="823" x2="1400" y2="870" groesse="9" fett="1">Investitionskosten gesamt</text>
  <feld x="1410" y="823" x2="1870" y2="870" quelle="Energieberatung" name="InvestKostenGesamt" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <rahmen x="220" y="500" x2="1880" y2="873" stift="2"/>
  <text x="220" y="895" x2="1880" y2="945" groesse="10" fett="1">Berechneter Energiebedarf und Kosten pro Jahr nach der Modernisierung</text>
  <flaeche x="220" y="955" x2="1880" y2="1015" farbe="#e6eef5"/>
  <text x="230" y="965" x2="700" y2="1010" groesse="9" fett="1" ausrichtung="links">Energieträger</text>
  <text x="710" y="965" x2="1080" y2="1010" groesse="9" fett="1" ausrichtung="rechts">Menge</text>
  <text x="1090" y="965" x2="1460" y2="1010" groesse="9" fett="1" ausrichtung="rechts">Energie</text>
  <text x="1470" y="965" x2="1870" y2="1010" groesse="9" fett="1" ausrichtung="rechts">Kosten pro Jahr</text>
  <feld x="230" y="1023" x2="700" y2="1070" quelle="Energieberatung" name="Energietraeger1" groesse="9"></feld>
  <feld x="710" y="1023" x2="1080" y2="1070" quelle="Energieberatung" name="Energietraeger1Verbraucha" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1090" y="1023" x2="1460" y2="1070" quelle="Energieberatung" name="Energietraeger1Verbrauchb" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1470" y="1023" x2="1870" y2="1070" quelle="Energieberatung" name="Energietraeger1Kosten" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1070" x2="1880" y2="1070" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1078" x2="700" y2="1125" quelle="Energieberatung" name="Energietraeger2" groesse="9"></feld>
  <feld x="710" y="1078" x2="1080" y2="1125" quelle="Energieberatung" name="Energietraeger2Verbraucha" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1090" y="1078" x2="1460" y2="1125" quelle="Energieberatung" name="Energietraeger2Verbrauchb" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1470" y="1078" x2="1870" y2="1125" quelle="Energieberatung" name="Energietraeger2Kosten" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1125" x2="1880" y2="1125" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1133" x2="700" y2="1180" quelle="Energieberatung" name="Energietraeger3" groesse="9"></feld>
  <feld x="710" y="1133" x2="1080" y2="1180" quelle="Energieberatung" name="Energietraeger3Verbraucha" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1090" y="1133" x2="1460" y2="1180" quelle="Energieberatung" name="Energietraeger3Verbrauchb" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1470" y="1133" x2="1870" y2="1180" quelle="Energieberatung" name="Energietraeger3Kosten" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1180" x2="1880" y2="1180" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1188" x2="700" y2="1235" quelle="Energieberatung" name="Energietraeger4" groesse="9"></feld>
  <feld x="710" y="1188" x2="1080" y2="1235" quelle="Energieberatung" name="Energietraeger4Verbraucha" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1090" y="1188" x2="1460" y2="1235" quelle="Energieberatung" name="Energietraeger4Verbrauchb" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1470" y="1188" x2="1870" y2="1235" quelle="Energieberatung" name="Energietraeger4Kosten" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1235" x2="1880" y2="1235" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1243" x2="1080" y2="1290" groesse="9">Energieunabhängige Kosten (siehe eigene Aufstellung)</text>
  <feld x="1470" y="1243" x2="1870" y2="1290" quelle="Energieberatung" name="EnergietraegerUnabhKosten" groesse="9" ausrichtung="rechts"></feld>
  <linie x="220" y="1290" x2="1880" y2="1290" stift="1" farbe="#b0b0b0"/>
  <linie x="220" y="1292" x2="1880" y2="1292" stift="3"/>
  <text x="230" y="1300" x2="700" y2="1347" groesse="9" fett="1">Gesamt</text>
  <feld x="1090" y="1300" x2="1460" y2="1347" quelle="Energieberatung" name="EnergietraegerGesamtVerbrauchb" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <feld x="1470" y="1300" x2="1870" y2="1347" quelle="Energieberatung" name="EnergietraegerGesamtKosten" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <text x="230" y="1355" x2="1080" y2="1402" groesse="9">bezogen auf die Gebäudenutzfläche</text>
  <feld x="1090" y="1355" x2="1460" y2="1402" quelle="Energieberatung" name="EnergietraegerGesamtVerbrauchbqm" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1470" y="1355" x2="1870" y2="1402" quelle="Energieberatung" name="EnergietraegerGesamtKostenqm" groesse="9" ausrichtung="rechts"></feld>
  <rahmen x="220" y="955" x2="1880" y2="1402" stift="2"/>
  <rahmen x="220" y="1422" x2="1880" y2="1492" stift="3" farbe="#1f4e79" fuellung="#f2f6fa"/>
  <text x="240" y="1437" x2="1400" y2="1487" groesse="10" fett="1">Einsparung an Energiekosten pro Jahr</text>
  <feld x="1410" y="1437" x2="1860" y2="1487" quelle="Energieberatung" name="Einsparung" groesse="10" fett="1" ausrichtung="rechts"></feld>
  <text x="220" y="1860" x2="1880" y2="1910" groesse="10" fett="1">Kennwerte nach der Modernisierung</text>
  <flaeche x="275" y="2040" x2="375" y2="2150" farbe="#2e9e44"/>
  <flaeche x="375" y="2040" x2="475" y2="2150" farbe="#6cba3c"/>
  <flaeche x="475" y="2040" x2="575" y2="2150" farbe="#a8cc3a"/>
  <flaeche x="575" y="2040" x2="675" y2="2150" farbe="#e4dc34"/>
  <flaeche x="675" y="2040" x2="775" y2="2150" farbe="#f4b02c"/>
  <flaeche x="775" y="2040" x2="875" y2="2150" farbe="#ec7a26"/>
  <flaeche x="875" y="2040" x2="975" y2="2150" farbe="#dc4420"/>
  <flaeche x="975" y="2040" x2="1075" y2="2150" farbe="#c02a1c"/>
  <flaeche x="1075" y="2040" x2="1175" y2="2150" farbe="#a01818"/>
  <rahmen x="275" y="2040" x2="1175" y2="2150" stift="2"/>
  <linie x="275" y="2150" x2="275" y2="2170" stift="2"/>
  <text x="225" y="2170" x2="325" y2="2210" groesse="7" ausrichtung="mitte">0</text>
  <linie x="375" y="2150" x2="375" y2="2170" stift="2"/>
  <text x="325" y="2170" x2="425" y2="2210" groesse="7" ausrichtung="mitte">50</text>
  <linie x="475" y="2150" x2="475" y2="2170" stift="2"/>
  <text x="425" y="2170" x2="525" y2="2210" groesse="7" ausrichtung="mitte">100</text>
  <linie x="575" y="2150" x2="575" y2="2170" stift="2"/>
  <text x="525" y="2170" x2="625" y2="2210" groesse="7" ausrichtung="mitte">150</text>
  <linie x="675" y="2150" x2="675" y2="2170" stift="2"/>
  <text x="625" y="2170" x2="725" y2="2210" groesse="7" ausrichtung="mitte">200</text>
  <linie x="775" y="2150" x2="775" y2="2170" stift="2"/>
  <text x="725" y="2170" x2="825" y2="2210" groesse="7" ausrichtung="mitte">250</text>
  <linie x="875" y="2150" x2="875" y2="2170" stift="2"/>
  <text x="825" y="2170" x2="925" y2="2210" groesse="7" ausrichtung="mitte">300</text>
  <linie x="975" y="2150" x2="975" y2="2170" stift="2"/>
  <text x="925" y="2170" x2="1025" y2="2210" groesse="7" ausrichtung="mitte">350</text>
  <linie x="1075" y="2150" x2="1075" y2="2170" stift="2"/>
  <text x="1025" y="2170" x2="1125" y2="2210" groesse="7" ausrichtung="mitte">400</text>
  <linie x="1175" y="2150" x2="1175" y2="2170" stift="2"/>
  <text x="1125" y="2170" x2="1225" y2="2210" groesse="7" ausrichtung="mitte">450</text>
  <text x="1200" y="1960" x2="1880" y2="2020" groesse="8">Primärenergiebedarf</text>
  <text x="1200" y="2240" x2="1880" y2="2300" groesse="8">Endenergiebedarf</text>
  <text x="1200" y="2080" x2="1880" y2="2130" groesse="8">kWh/(m²a)</text>
</vorlage>
