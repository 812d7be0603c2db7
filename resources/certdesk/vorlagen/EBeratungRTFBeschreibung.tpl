<?xml version="1.0" encoding="UTF-8"?>
<!-- Zustand des Gebäudes: Texte aus RTF-Dateien -->
<vorlage>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Zustand des Gebäudes</text>
  <feld x="220" y="520" x2="1880" y2="1075" quelle="Energieberatung" name="RTFDateiVorschlag1" groesse="9" ueberlauf="1" rtf="1"></feld>
  <feld x="220" y="1085" x2="1880" y2="1640" quelle="Energieberatung" name="RTFDateiVorschlag2" groesse="9" ueberlauf="1" rtf="1"></feld>
  <feld x="220" y="1650" x2="1880" y2="2205" quelle="Energieberatung" name="RTFDateiVorschlag3" groesse="9" ueberlauf="1" rtf="1"></feld>
  <feld x="220" y="2215" x2="1880" y2="2770" quelle="Energieberatung" name="RTFDateiVorschlag4" groesse="9" ueberlauf="1" rtf="1"></feld>
</vorlage>
