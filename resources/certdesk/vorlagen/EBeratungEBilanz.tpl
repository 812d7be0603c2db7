<?xml version="1.0" encoding="UTF-8"?>
<!-- Energiebedarf: Bilanz, Anteile, Randbedingungen, Bilanz- und Transmissionsdiagramm -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Energiebedarf</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <flaeche x="220" y="500" x2="1880" y2="550" farbe="#e6eef5"/>
  <text x="230" y="505" x2="1200" y2="550" groesse="8" fett="1">Bilanzgröße</text>
  <text x="1210" y="505" x2="1500" y2="550" groesse="8" fett="1" ausrichtung="rechts">kWh/a</text>
  <text x="1510" y="505" x2="1870" y2="550" groesse="8" fett="1" ausrichtung="rechts">Anteil an Q_h in %</text>
  <text x="230" y="554" x2="1200" y2="592" groesse="8">Transmissionswärmeverluste Q_T</text>
  <feld x="1210" y="554" x2="1500" y2="592" quelle="Energieberatung" name="QT" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="554" x2="1870" y2="592" quelle="Energieberatung" name="AnteilQT" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="592" x2="1880" y2="592" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="596" x2="1200" y2="634" groesse="8">Lüftungswärmeverluste Q_V</text>
  <feld x="1210" y="596" x2="1500" y2="634" quelle="Energieberatung" name="QV" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="596" x2="1870" y2="634" quelle="Energieberatung" name="AnteilQV" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="634" x2="1880" y2="634" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="638" x2="1200" y2="676" groesse="8">Wärme für Warmwasser Q_W</text>
  <feld x="1210" y="638" x2="1500" y2="676" quelle="Energieberatung" name="QWW" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="638" x2="1870" y2="676" quelle="Energieberatung" name="AnteilQWW" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="676" x2="1880" y2="676" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="680" x2="1200" y2="718" groesse="8">Reduzierung durch Nachtabschaltung</text>
  <feld x="1210" y="680" x2="1500" y2="718" quelle="Energieberatung" name="deltaQil" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="680" x2="1870" y2="718" quelle="Energieberatung" name="AnteildeltaQil" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="718" x2="1880" y2="718" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="722" x2="1200" y2="760" groesse="8">Interne Gewinne Q_i</text>
  <feld x="1210" y="722" x2="1500" y2="760" quelle="Energieberatung" name="Qi" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="722" x2="1870" y2="760" quelle="Energieberatung" name="AnteilQi" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="760" x2="1880" y2="760" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="764" x2="1200" y2="802" groesse="8">Solare Gewinne opaker Bauteile</text>
  <feld x="1210" y="764" x2="1500" y2="802" quelle="Energieberatung" name="QSopak" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="764" x2="1870" y2="802" quelle="Energieberatung" name="AnteilQSopak" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="802" x2="1880" y2="802" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="806" x2="1200" y2="844" groesse="8">Solare Gewinne Q_S</text>
  <feld x="1210" y="806" x2="1500" y2="844" quelle="Energieberatung" name="QS" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="806" x2="1870" y2="844" quelle="Energieberatung" name="AnteilQS" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="844" x2="1880" y2="844" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="848" x2="1200" y2="886" groesse="8">Heizenergiebedarf Q_h</text>
  <feld x="1210" y="848" x2="1500" y2="886" quelle="Energieberatung" name="Qh" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="886" x2="1880" y2="886" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="890" x2="1200" y2="928" groesse="8">Endenergiebedarf Q_E</text>
  <feld x="1210" y="890" x2="1500" y2="928" quelle="Energieberatung" name="QE" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="890" x2="1870" y2="928" quelle="Energieberatung" name="AnteilQE" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="928" x2="1880" y2="928" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="932" x2="1200" y2="970" groesse="8">Primärenergiebedarf Q_P</text>
  <feld x="1210" y="932" x2="1500" y2="970" quelle="Energieberatung" name="QP" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1510" y="932" x2="1870" y2="970" quelle="Energieberatung" name="AnteilQP" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="970" x2="1880" y2="970" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="974" x2="1200" y2="1012" groesse="8">Endenergie Kühlung</text>
  <feld x="1210" y="974" x2="1500" y2="1012" quelle="Energieberatung" name="QCE" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1012" x2="1880" y2="1012" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1016" x2="1200" y2="1054" groesse="8">Primärenergie Kühlung</text>
  <feld x="1210" y="1016" x2="1500" y2="1054" quelle="Energieberatung" name="QCP" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1054" x2="1880" y2="1054" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1058" x2="1200" y2="1096" groesse="8">Anlagenaufwandszahl e_P</text>
  <feld x="1210" y="1058" x2="1500" y2="1096" quelle="Energieberatung" name="eP" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1096" x2="1880" y2="1096" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1100" x2="1200" y2="1138" groesse="8">Nutzungsgrad der Anlage (Q_h + Q_W) / Q_E in %</text>
  <feld x="1210" y="1100" x2="1500" y2="1138" quelle="Energieberatung" name="eta" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1138" x2="1880" y2="1138" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1142" x2="1200" y2="1180" groesse="8">CO2-Emissionen in kg/a</text>
  <feld x="1210" y="1142" x2="1500" y2="1180" quelle="Energieberatung" name="CO2" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1180" x2="1880" y2="1180" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1184" x2="1200" y2="1222" groesse="8">CO2-Emissionen in kg/(m²a)</text>
  <feld x="1210" y="1184" x2="1500" y2="1222" quelle="Energieberatung" name="CO2proqm" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1222" x2="1880" y2="1222" stift="1" farbe="#b0b0b0"/>
  <rahmen x="220" y="500" x2="1880" y2="1222" stift="2"/>
  <feld x="1010" y="1237" x2="1880" y2="1282" quelle="Energieberatung" name="EmissionHinweis" groesse="7" ausrichtung="rechts"></feld>
  <text x="220" y="1237" x2="1000" y2="1282" groesse="8" fett="1">Anteile der Transmissionsverluste in %</text>
  <text x="220" y="1282" x2="500" y2="1322" groesse="7">Außenwände</text>
  <feld x="500" y="1282" x2="620" y2="1322" quelle="Energieberatung" name="AnteilQT_AW" groesse="7" ausrichtung="rechts"></feld>
  <text x="635" y="1282" x2="915" y2="1322" groesse="7">Fenster</text>
  <feld x="915" y="1282" x2="1035" y2="1322" quelle="Energieberatung" name="AnteilQT_F" groesse="7" ausrichtung="rechts"></feld>
  <text x="1050" y="1282" x2="1330" y2="1322" groesse="7">Dach/Decke</text>
  <feld x="1330" y="1282" x2="1450" y2="1322" quelle="Energieberatung" name="AnteilQT_D" groesse="7" ausrichtung="rechts"></feld>
  <text x="1465" y="1282" x2="1745" y2="1322" groesse="7">Grundfläche</text>
  <feld x="1745" y="1282" x2="1865" y2="1322" quelle="Energieberatung" name="AnteilQT_G" groesse="7" ausrichtung="rechts"></feld>
  <text x="220" y="1324" x2="500" y2="1364" groesse="7">Trennwände/-decken</text>
  <feld x="500" y="1324" x2="620" y2="1364" quelle="Energieberatung" name="AnteilQT_TW" groesse="7" ausrichtung="rechts"></feld>
  <text x="635" y="1324" x2="915" y2="1364" groesse="7">Wärmebrücken</text>
  <feld x="915" y="1324" x2="1035" y2="1364" quelle="Energieberatung" name="AnteilQT_WB" groesse="7" ausrichtung="rechts"></feld>
  <text x="1050" y="1324" x2="1330" y2="1364" groesse="7">Decke unten/Zuschläge</text>
  <feld x="1330" y="1324" x2="1450" y2="1364" quelle="Energieberatung" name="AnteilQT_DL" groesse="7" ausrichtung="rechts"></feld>
  <text x="220" y="2400" x2="1880" y2="2445" groesse="8" fett="1">Randbedingungen der Berechnung</text>
  <text x="220" y="2450" x2="540" y2="2490" groesse="7">Klimastandort</text>
  <feld x="560" y="2450" x2="1040" y2="2490" quelle="Energieberatung" name="Randbedingung1" groesse="7"></feld>
  <text x="1050" y="2450" x2="1370" y2="2490" groesse="7">Anlagenbewertung</text>
  <feld x="1390" y="2450" x2="1870" y2="2490" quelle="Energieberatung" name="Randbedingung2" groesse="7"></feld>
  <text x="220" y="2490" x2="540" y2="2530" groesse="7">Innentemperatur</text>
  <feld x="560" y="2490" x2="1040" y2="2530" quelle="Energieberatung" name="Randbedingung3" groesse="7"></feld>
  <text x="1050" y="2490" x2="1370" y2="2530" groesse="7">Interne Wärmegewinne</text>
  <feld x="1390" y="2490" x2="1870" y2="2530" quelle="Energieberatung" name="Randbedingung4" groesse="7"></feld>
  <text x="220" y="2530" x2="540" y2="2570" groesse="7">Nachtabschaltung</text>
  <feld x="560" y="2530" x2="1040" y2="2570" quelle="Energieberatung" name="Randbedingung5" groesse="7"></feld>
  <text x="1050" y="2530" x2="1370" y2="2570" groesse="7">Warmwasserwärmebedarf</text>
  <feld x="1390" y="2530" x2="1870" y2="2570" quelle="Energieberatung" name="Randbedingung6" groesse="7"></feld>
  <text x="220" y="2570" x2="540" y2="2610" groesse="7">Luftwechselrate</text>
  <feld x="560" y="2570" x2="1040" y2="2610" quelle="Energieberatung" name="Randbedingung7" groesse="7"></feld>
  <text x="1050" y="2570" x2="1370" y2="2610" groesse="7">Beheiztes Luftvolumen</text>
  <feld x="1390" y="2570" x2="1870" y2="2610" quelle="Energieberatung" name="Randbedingung8" groesse="7"></feld>
</vorlage>
