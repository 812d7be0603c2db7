<?xml version="1.0" encoding="UTF-8"?>
<!-- The combination of the measures (§ 8): the program writes a row per chosen measure from
     y 850 on, in the columns of the table head below, then the sum and the verdict. -->
<vorlage>
  <text x="200" y="150" x2="1200" y2="210" groesse="12" fett="1">Erklärung zum EEWärmeG</text>
  <feld quelle="EEWaermeG" name="Objektadresse" x="1200" y="160" x2="1900" y2="210" groesse="9" ausrichtung="rechts"></feld>
  <linie x="200" y="220" x2="1900" y2="220" stift="5" farbe="#2f6b2f"/>

  <text x="200" y="290" x2="1900" y2="360" groesse="14" fett="1">Kombination nach EEWärmeG § 8</text>
  <text x="200" y="380" x2="1900" y2="640" groesse="10">Erneuerbare Energien und Ersatzmaßnahmen können untereinander und miteinander kombiniert werden, um die Pflicht nach § 3 Abs. 1 zu erfüllen. Die prozentualen Anteile der tatsächlichen Nutzung der einzelnen Erneuerbaren Energien und Ersatzmaßnahmen im Verhältnis zu der jeweils vorgesehenen Nutzung müssen in der Summe 100 ergeben.</text>

  <linie x="200" y="770" x2="1900" y2="770" stift="2"/>
  <text x="220" y="785" x2="800" y2="835" groesse="9" fett="1">Maßnahme</text>
  <text x="820" y="785" x2="1100" y2="835" groesse="9" fett="1" ausrichtung="mitte">Anteil</text>
  <text x="1120" y="785" x2="1450" y2="835" groesse="9" fett="1" ausrichtung="mitte">Mindestanteil</text>
  <text x="1470" y="785" x2="1880" y2="835" groesse="9" fett="1" ausrichtung="mitte">Erfüllungsgrad</text>
  <linie x="200" y="842" x2="1900" y2="842" stift="2"/>

  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#2f6b2f"/>
  <feld quelle="EEWaermeG" name="Copyright" x="200" y="2835" x2="1000" y2="2880" groesse="7"></feld>
  <feld quelle="EEWaermeG" name="Nachweisdatum" x="1050" y="2835" x2="1500" y2="2880" groesse="8"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld quelle="EEWaermeG" name="Seitenzahl" x="1810" y="2835" x2="1900" y2="2880" groesse="8" ausrichtung="rechts"></feld>
</vorlage>
