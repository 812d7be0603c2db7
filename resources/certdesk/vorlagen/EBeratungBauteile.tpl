<?xml version="1.0" encoding="UTF-8"?>
<!-- Bauteilliste: die Zeilen schreibt der Bericht (40 je Seite) ab y = 690 -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Bauteilliste</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <flaeche x="210" y="560" x2="1890" y2="680" farbe="#e6eef5"/>
  <text x="220" y="570" x2="720" y2="675" groesse="8" fett="1" ausrichtung="links">Bauteil</text>
  <text x="730" y="570" x2="930" y2="675" groesse="8" fett="1" ausrichtung="rechts">Fläche
in m²</text>
  <text x="940" y="570" x2="1140" y2="675" groesse="8" fett="1" ausrichtung="rechts">U-Wert
in W/(m²K)</text>
  <text x="1150" y="570" x2="1430" y2="675" groesse="8" fett="1" ausrichtung="rechts">Anforderung
U max</text>
  <text x="1440" y="570" x2="1590" y2="675" groesse="8" fett="1" ausrichtung="rechts">erfüllt</text>
  <text x="1700" y="570" x2="1880" y2="675" groesse="8" fett="1" ausrichtung="links">Bewertung</text>
  <linie x="210" y="680" x2="1890" y2="680" stift="2"/>
  <text x="220" y="2320" x2="1880" y2="2420" groesse="7" farbe="#404040">* Anforderung ohne Angabe im Projekt: Höchstwert der Bauteilart nach EnEV Anlage 3, Tabelle 1. Bewertung: drei grüne Lichter für einen sehr guten, drei rote für einen sehr schlechten Wärmeschutz des Bauteils.</text>
</vorlage>
