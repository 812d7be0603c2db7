<?xml version="1.0" encoding="UTF-8"?>
<!-- A page with each element kind, for the report engine's tests. -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="300" farbe="#dde8f0"/>
  <text x="150" y="150" x2="1950" y2="260" groesse="16" fett="1" ausrichtung="mitte">Prüfbericht</text>
  <linie x="100" y="320" x2="2000" y2="320" stift="5" farbe="#204060"/>
  <rahmen x="100" y="400" x2="1000" y2="700" stift="3" farbe="#000000" fuellung="#fff8e0"/>
  <bild x="1100" y="400" x2="1500" y2="600" datei="logo.png"/>
  <text x="150" y="420" x2="950" y2="470" groesse="10">Objekt:</text>
  <feld quelle="Test" name="Objektadresse" x="150" y="480" x2="950" y2="680" groesse="11">(ohne Adresse)</feld>
  <feld quelle="Test" name="HinweisQualität0" x="1100" y="650" x2="2000" y2="700" groesse="10" farbe="#a00000" ausrichtung="rechts">Vorgabe</feld>
  <feld quelle="Test" name="Bemerkung" x="100" y="800" x2="2000" y2="1000" groesse="10" ueberlauf="1"></feld>
  <feld quelle="Test" name="Seitenzahl" x="1700" y="2850" x2="2000" y2="2900" groesse="8" ausrichtung="rechts">1</feld>
</vorlage>
