<?xml version="1.0" encoding="UTF-8"?>
<!-- One measure of the declaration: its share, the required share and the degree of
     fulfilment (a row per plant of geothermal heat and waste heat), the description of the
     measure and its conditions, and the proofs the act asks for. -->
<vorlage>
  <text x="200" y="150" x2="1200" y2="210" groesse="12" fett="1">Erklärung zum EEWärmeG</text>
  <feld quelle="EEWaermeG" name="Objektadresse" x="1200" y="160" x2="1900" y2="210" groesse="9" ausrichtung="rechts"></feld>
  <linie x="200" y="220" x2="1900" y2="220" stift="5" farbe="#2f6b2f"/>

  <feld quelle="EEWaermeG" name="UeberschriftNutzung1" x="200" y="290" x2="1900" y2="360" groesse="14" fett="1"></feld>
  <feld quelle="EEWaermeG" name="UeberschriftNutzung2" x="200" y="370" x2="1900" y2="430" groesse="11" fett="1"></feld>

  <flaeche x="200" y="480" x2="1900" y2="540" farbe="#dfe9df"/>
  <text x="220" y="490" x2="800" y2="535" groesse="9" fett="1">Maßnahme / Anlage</text>
  <text x="820" y="490" x2="1100" y2="535" groesse="9" fett="1" ausrichtung="mitte">Anteil</text>
  <text x="1120" y="490" x2="1450" y2="535" groesse="9" fett="1" ausrichtung="mitte">Mindestanteil</text>
  <text x="1470" y="490" x2="1880" y2="535" groesse="9" fett="1" ausrichtung="mitte">Erfüllungsgrad</text>
  <feld quelle="EEWaermeG" name="Nutzung_11" x="220" y="555" x2="800" y2="600" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_12" x="820" y="555" x2="1100" y2="600" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_13" x="1120" y="555" x2="1450" y2="600" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_14" x="1470" y="555" x2="1880" y2="600" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_21" x="220" y="605" x2="800" y2="650" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_22" x="820" y="605" x2="1100" y2="650" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_23" x="1120" y="605" x2="1450" y2="650" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_24" x="1470" y="605" x2="1880" y2="650" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_31" x="220" y="655" x2="800" y2="700" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_32" x="820" y="655" x2="1100" y2="700" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_33" x="1120" y="655" x2="1450" y2="700" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_34" x="1470" y="655" x2="1880" y2="700" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_41" x="220" y="705" x2="800" y2="750" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_42" x="820" y="705" x2="1100" y2="750" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_43" x="1120" y="705" x2="1450" y2="750" groesse="10" ausrichtung="mitte"></feld>
  <feld quelle="EEWaermeG" name="Nutzung_44" x="1470" y="705" x2="1880" y2="750" groesse="10" ausrichtung="mitte"></feld>
  <linie x="200" y="760" x2="1900" y2="760" stift="2"/>

  <text x="200" y="840" x2="1900" y2="890" groesse="11" fett="1">Beschreibung der Maßnahme und Bedingungen zur Erfüllung der Nutzungspflicht</text>
  <rahmen x="200" y="900" x2="1900" y2="1900" stift="2"/>
  <feld quelle="EEWaermeG" name="BeschreibungNutzung" x="230" y="930" x2="1870" y2="1880" groesse="10"></feld>

  <text x="200" y="1980" x2="1900" y2="2030" groesse="11" fett="1">Nachweisverpflichtung nach § 10 EEWärmeG</text>
  <rahmen x="200" y="2040" x2="1900" y2="2700" stift="2"/>
  <feld quelle="EEWaermeG" name="Nachweisverpflichtung" x="230" y="2070" x2="1870" y2="2680" groesse="10"></feld>

  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#2f6b2f"/>
  <feld quelle="EEWaermeG" name="Copyright" x="200" y="2835" x2="1000" y2="2880" groesse="7"></feld>
  <feld quelle="EEWaermeG" name="Nachweisdatum" x="1050" y="2835" x2="1500" y2="2880" groesse="8"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld quelle="EEWaermeG" name="Seitenzahl" x="1810" y="2835" x2="1900" y2="2880" groesse="8" ausrichtung="rechts"></feld>
</vorlage>
