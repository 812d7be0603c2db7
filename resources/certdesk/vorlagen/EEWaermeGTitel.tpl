<?xml version="1.0" encoding="UTF-8"?>
<!-- The declaration's title page: the object, the owner, the building measure, the
     obligation and the overall result, the issuer with place for the signature. -->
<vorlage>
  <flaeche x="200" y="150" x2="1900" y2="330" farbe="#dfe9df"/>
  <text x="220" y="170" x2="1880" y2="250" groesse="18" fett="1" ausrichtung="mitte">Erklärung zum EEWärmeG</text>
  <text x="220" y="255" x2="1880" y2="320" groesse="10" ausrichtung="mitte">Nachweis nach dem Erneuerbare-Energien-Wärmegesetz</text>
  <linie x="200" y="330" x2="1900" y2="330" stift="5" farbe="#2f6b2f"/>

  <text x="200" y="400" x2="600" y2="450" groesse="11" fett="1">Gebäude</text>
  <rahmen x="200" y="450" x2="1900" y2="800" stift="2"/>
  <text x="230" y="475" x2="620" y2="520" groesse="9">Bauvorhaben</text>
  <feld quelle="EEWaermeG" name="Gebäudetyp" x="640" y="475" x2="1880" y2="520" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="GebäudetypZeile1" x="640" y="520" x2="1880" y2="565" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="GebäudetypZeile2" x="640" y="565" x2="1880" y2="610" groesse="10"></feld>
  <linie x="200" y="625" x2="1900" y2="625" stift="1"/>
  <text x="230" y="645" x2="620" y2="690" groesse="9">Adresse</text>
  <feld quelle="EEWaermeG" name="ObjektadresseZeile1" x="640" y="645" x2="1880" y2="690" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="ObjektadresseZeile2" x="640" y="690" x2="1880" y2="735" groesse="10"></feld>
  <text x="230" y="740" x2="620" y2="785" groesse="9">Gemarkung / Flurstück</text>
  <feld quelle="EEWaermeG" name="ObjektadresseZeile3" x="640" y="740" x2="1880" y2="785" groesse="10"></feld>

  <text x="200" y="850" x2="600" y2="900" groesse="11" fett="1">Eigentümer / Bauherr</text>
  <rahmen x="200" y="900" x2="1900" y2="1150" stift="2"/>
  <feld quelle="EEWaermeG" name="EigentümerZeile1" x="230" y="920" x2="1880" y2="965" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="EigentümerZeile2" x="230" y="965" x2="1880" y2="1010" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="EigentümerZeile3" x="230" y="1010" x2="1880" y2="1055" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="EigentümerZeile4" x="230" y="1055" x2="1880" y2="1100" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="EigentümerZeile5" x="230" y="1100" x2="1880" y2="1145" groesse="10"></feld>

  <text x="200" y="1200" x2="900" y2="1250" groesse="11" fett="1">Baumaßnahme</text>
  <feld quelle="EEWaermeG" name="Baumassnahme" x="230" y="1255" x2="1880" y2="1300" groesse="10"></feld>
  <text x="200" y="1330" x2="900" y2="1380" groesse="11" fett="1">Bauliche Besonderheiten</text>
  <feld quelle="EEWaermeG" name="BaulicheBesonderheitenZeile1" x="230" y="1385" x2="1880" y2="1640" groesse="10">keine</feld>
  <text x="200" y="1670" x2="900" y2="1720" groesse="11" fett="1">Nutzungspflicht nach § 3 EEWärmeG</text>
  <feld quelle="EEWaermeG" name="Nutzungspflicht" x="230" y="1725" x2="1880" y2="1880" groesse="10"></feld>

  <rahmen x="200" y="1920" x2="1900" y2="2080" stift="4" farbe="#2f6b2f" fuellung="#f2f7f2"/>
  <text x="230" y="1940" x2="900" y2="1990" groesse="11" fett="1">Ergebnis</text>
  <feld quelle="EEWaermeG" name="Ergebnis" x="230" y="1995" x2="1880" y2="2070" groesse="12" fett="1"></feld>

  <text x="200" y="2200" x2="1000" y2="2250" groesse="11" fett="1">Aussteller</text>
  <feld quelle="EEWaermeG" name="AusstellerZeile1" x="200" y="2260" x2="1000" y2="2305" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="AusstellerZeile2" x="200" y="2305" x2="1000" y2="2350" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="AusstellerZeile3" x="200" y="2350" x2="1000" y2="2395" groesse="10"></feld>
  <feld quelle="EEWaermeG" name="AusstellerZeile4" x="200" y="2395" x2="1000" y2="2440" groesse="10"></feld>
  <text x="200" y="2500" x2="500" y2="2545" groesse="9">Ausstelldatum</text>
  <feld quelle="EEWaermeG" name="Nachweisdatum" x="500" y="2500" x2="1000" y2="2545" groesse="10"></feld>
  <linie x="1090" y="2680" x2="1910" y2="2680" stift="2"/>
  <text x="1090" y="2690" x2="1910" y2="2735" groesse="8" ausrichtung="mitte">Unterschrift des Ausstellers</text>

  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#2f6b2f"/>
  <feld quelle="EEWaermeG" name="Copyright" x="200" y="2835" x2="1500" y2="2880" groesse="7"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld quelle="EEWaermeG" name="Seitenzahl" x="1810" y="2835" x2="1900" y2="2880" groesse="8" ausrichtung="rechts">1</feld>
</vorlage>
