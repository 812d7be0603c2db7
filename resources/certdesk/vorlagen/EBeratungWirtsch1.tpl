<?xml version="1.0" encoding="UTF-8"?>
<!-- Wirtschaftlichkeit eines Modernisierungsvorschlags: Raten, Tabelle über 30 Jahre, Amortisationsdiagramm -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Wirtschaftlichkeit</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <text x="220" y="508" x2="1090" y2="550" groesse="9">Energiepreissteigerung pro Jahr</text>
  <feld x="1100" y="508" x2="1880" y2="550" quelle="Energieberatung" name="Preissteigerung" groesse="9"></feld>
  <linie x="220" y="550" x2="1880" y2="550" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="558" x2="1090" y2="600" groesse="9">Zinssatz für eingesparte Energiekosten</text>
  <feld x="1100" y="558" x2="1880" y2="600" quelle="Energieberatung" name="Zinseinsp" groesse="9"></feld>
  <linie x="220" y="600" x2="1880" y2="600" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="608" x2="1090" y2="650" groesse="9">Zinssatz für Investitionskosten</text>
  <feld x="1100" y="608" x2="1880" y2="650" quelle="Energieberatung" name="ZinsInv" groesse="9"></feld>
  <linie x="220" y="650" x2="1880" y2="650" stift="1" farbe="#b0b0b0"/>
  <flaeche x="220" y="670" x2="1880" y2="760" farbe="#e6eef5"/>
  <text x="230" y="673" x2="420" y2="760" groesse="8" fett="1" ausrichtung="links">nach
Jahren</text>
  <text x="430" y="673" x2="700" y2="760" groesse="8" fett="1" ausrichtung="rechts">Preisindex
in %</text>
  <text x="710" y="673" x2="1100" y2="760" groesse="8" fett="1" ausrichtung="rechts">eingesparte
Energiekosten</text>
  <text x="1110" y="673" x2="1480" y2="760" groesse="8" fett="1" ausrichtung="rechts">verzinste
Investition</text>
  <text x="1490" y="673" x2="1870" y2="760" groesse="8" fett="1" ausrichtung="rechts">Differenz
(Amortisation)</text>
  <text x="230" y="764" x2="420" y2="802" groesse="8">2</text>
  <feld x="430" y="764" x2="700" y2="802" quelle="Energieberatung" name="EIndex1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="764" x2="1100" y2="802" quelle="Energieberatung" name="Einsparung1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="764" x2="1480" y2="802" quelle="Energieberatung" name="IKosten1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="764" x2="1870" y2="802" quelle="Energieberatung" name="Amortisation1" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="802" x2="1880" y2="802" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="806" x2="420" y2="844" groesse="8">4</text>
  <feld x="430" y="806" x2="700" y2="844" quelle="Energieberatung" name="EIndex2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="806" x2="1100" y2="844" quelle="Energieberatung" name="Einsparung2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="806" x2="1480" y2="844" quelle="Energieberatung" name="IKosten2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="806" x2="1870" y2="844" quelle="Energieberatung" name="Amortisation2" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="844" x2="1880" y2="844" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="848" x2="420" y2="886" groesse="8">6</text>
  <feld x="430" y="848" x2="700" y2="886" quelle="Energieberatung" name="EIndex3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="848" x2="1100" y2="886" quelle="Energieberatung" name="Einsparung3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="848" x2="1480" y2="886" quelle="Energieberatung" name="IKosten3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="848" x2="1870" y2="886" quelle="Energieberatung" name="Amortisation3" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="886" x2="1880" y2="886" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="890" x2="420" y2="928" groesse="8">8</text>
  <feld x="430" y="890" x2="700" y2="928" quelle="Energieberatung" name="EIndex4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="890" x2="1100" y2="928" quelle="Energieberatung" name="Einsparung4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="890" x2="1480" y2="928" quelle="Energieberatung" name="IKosten4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="890" x2="1870" y2="928" quelle="Energieberatung" name="Amortisation4" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="928" x2="1880" y2="928" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="932" x2="420" y2="970" groesse="8">10</text>
  <feld x="430" y="932" x2="700" y2="970" quelle="Energieberatung" name="EIndex5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="932" x2="1100" y2="970" quelle="Energieberatung" name="Einsparung5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="932" x2="1480" y2="970" quelle="Energieberatung" name="IKosten5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="932" x2="1870" y2="970" quelle="Energieberatung" name="Amortisation5" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="970" x2="1880" y2="970" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="974" x2="420" y2="1012" groesse="8">12</text>
  <feld x="430" y="974" x2="700" y2="1012" quelle="Energieberatung" name="EIndex6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="974" x2="1100" y2="1012" quelle="Energieberatung" name="Einsparung6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="974" x2="1480" y2="1012" quelle="Energieberatung" name="IKosten6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="974" x2="1870" y2="1012" quelle="Energieberatung" name="Amortisation6" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1012" x2="1880" y2="1012" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1016" x2="420" y2="1054" groesse="8">15</text>
  <feld x="430" y="1016" x2="700" y2="1054" quelle="Energieberatung" name="EIndex7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="1016" x2="1100" y2="1054" quelle="Energieberatung" name="Einsparung7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="1016" x2="1480" y2="1054" quelle="Energieberatung" name="IKosten7" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="1016" x2="1870" y2="1054" quelle="Energieberatung" name="Amortisation7" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1054" x2="1880" y2="1054" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1058" x2="420" y2="1096" groesse="8">20</text>
  <feld x="430" y="1058" x2="700" y2="1096" quelle="Energieberatung" name="EIndex8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="1058" x2="1100" y2="1096" quelle="Energieberatung" name="Einsparung8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="1058" x2="1480" y2="1096" quelle="Energieberatung" name="IKosten8" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="1058" x2="1870" y2="1096" quelle="Energieberatung" name="Amortisation8" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1096" x2="1880" y2="1096" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1100" x2="420" y2="1138" groesse="8">25</text>
  <feld x="430" y="1100" x2="700" y2="1138" quelle="Energieberatung" name="EIndex9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="1100" x2="1100" y2="1138" quelle="Energieberatung" name="Einsparung9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="1100" x2="1480" y2="1138" quelle="Energieberatung" name="IKosten9" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="1100" x2="1870" y2="1138" quelle="Energieberatung" name="Amortisation9" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1138" x2="1880" y2="1138" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1142" x2="420" y2="1180" groesse="8">30</text>
  <feld x="430" y="1142" x2="700" y2="1180" quelle="Energieberatung" name="EIndex10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="710" y="1142" x2="1100" y2="1180" quelle="Energieberatung" name="Einsparung10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1110" y="1142" x2="1480" y2="1180" quelle="Energieberatung" name="IKosten10" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1490" y="1142" x2="1870" y2="1180" quelle="Energieberatung" name="Amortisation10" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1180" x2="1880" y2="1180" stift="1" farbe="#b0b0b0"/>
  <rahmen x="220" y="670" x2="1880" y2="1180" stift="2"/>
  <text x="220" y="2400" x2="1880" y2="2480" groesse="7" farbe="#404040">Die Amortisation ist erreicht, sobald die eingesparten Energiekosten die verzinste Investition übersteigen.</text>
</vorlage>
