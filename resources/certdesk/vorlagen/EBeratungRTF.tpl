<?xml version="1.0" encoding="UTF-8"?>
<!-- Bewertung der Maßnahmen: Texte aus RTF-Dateien -->
<vorlage>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Bewertung der Maßnahmen</text>
  <feld x="220" y="520" x2="1880" y2="2770" quelle="Energieberatung" name="RTFDatei" groesse="9" ueberlauf="1" rtf="1"></feld>
</vorlage>
