<?xml version="1.0" encoding="UTF-8"?>
<!-- Modernisierungsempfehlungen, Fortsetzung -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="300" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1970" y2="200" groesse="18" fett="1" farbe="#1f4e79">Modernisierungsempfehlungen (Fortsetzung)</text>
  <text x="130" y="205" x2="1970" y2="260" groesse="9">zum Energieausweis gemäß § 20 Energieeinsparverordnung (EnEV)</text>
  <feld x="130" y="305" x2="1970" y2="355" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="100" y="370" x2="1900" y2="420" groesse="10" fett="1">Gebäude</text>
  <rahmen x="100" y="420" x2="620" y2="490" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="432" x2="610" y2="490" groesse="8" fett="1">Adresse</text>
  <rahmen x="620" y="420" x2="2000" y2="490" stift="2"/>
  <feld x="635" y="432" x2="1990" y2="490" quelle="Energieausweis" name="Adresse" groesse="9"></feld>
  <rahmen x="100" y="490" x2="620" y2="560" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="502" x2="610" y2="560" groesse="8" fett="1">Hauptnutzung / Gebäudekategorie</text>
  <rahmen x="620" y="490" x2="2000" y2="560" stift="2"/>
  <feld x="635" y="502" x2="1990" y2="560" quelle="Energieausweis" name="Gebaeudetyp" groesse="9"></feld>
  <rahmen x="100" y="590" x2="250" y2="650" stift="2" fuellung="#e8eef4"/>
  <text x="108" y="600" x2="242" y2="650" groesse="8" fett="1">Nr.</text>
  <rahmen x="250" y="590" x2="700" y2="650" stift="2" fuellung="#e8eef4"/>
  <text x="258" y="600" x2="692" y2="650" groesse="8" fett="1">Bau- oder Anlagenteile</text>
  <rahmen x="700" y="590" x2="2000" y2="650" stift="2" fuellung="#e8eef4"/>
  <text x="708" y="600" x2="1992" y2="650" groesse="8" fett="1">Maßnahmenbeschreibung</text>
  <rahmen x="100" y="650" x2="250" y2="760" stift="1"/>
  <feld x="108" y="656" x2="242" y2="758" quelle="Energieausweis" name="M11" groesse="7"></feld>
  <rahmen x="250" y="650" x2="700" y2="760" stift="1"/>
  <feld x="258" y="656" x2="692" y2="758" quelle="Energieausweis" name="M12" groesse="7"></feld>
  <rahmen x="700" y="650" x2="2000" y2="760" stift="1"/>
  <feld x="708" y="656" x2="1992" y2="758" quelle="Energieausweis" name="M13" groesse="7"></feld>
  <rahmen x="100" y="760" x2="250" y2="870" stift="1"/>
  <feld x="108" y="766" x2="242" y2="868" quelle="Energieausweis" name="M21" groesse="7"></feld>
  <rahmen x="250" y="760" x2="700" y2="870" stift="1"/>
  <feld x="258" y="766" x2="692" y2="868" quelle="Energieausweis" name="M22" groesse="7"></feld>
  <rahmen x="700" y="760" x2="2000" y2="870" stift="1"/>
  <feld x="708" y="766" x2="1992" y2="868" quelle="Energieausweis" name="M23" groesse="7"></feld>
  <rahmen x="100" y="870" x2="250" y2="980" stift="1"/>
  <feld x="108" y="876" x2="242" y2="978" quelle="Energieausweis" name="M31" groesse="7"></feld>
  <rahmen x="250" y="870" x2="700" y2="980" stift="1"/>
  <feld x="258" y="876" x2="692" y2="978" quelle="Energieausweis" name="M32" groesse="7"></feld>
  <rahmen x="700" y="870" x2="2000" y2="980" stift="1"/>
  <feld x="708" y="876" x2="1992" y2="978" quelle="Energieausweis" name="M33" groesse="7"></feld>
  <rahmen x="100" y="980" x2="250" y2="1090" stift="1"/>
  <feld x="108" y="986" x2="242" y2="1088" quelle="Energieausweis" name="M41" groesse="7"></feld>
  <rahmen x="250" y="980" x2="700" y2="1090" stift="1"/>
  <feld x="258" y="986" x2="692" y2="1088" quelle="Energieausweis" name="M42" groesse="7"></feld>
  <rahmen x="700" y="980" x2="2000" y2="1090" stift="1"/>
  <feld x="708" y="986" x2="1992" y2="1088" quelle="Energieausweis" name="M43" groesse="7"></feld>
  <rahmen x="100" y="1090" x2="250" y2="1200" stift="1"/>
  <feld x="108" y="1096" x2="242" y2="1198" quelle="Energieausweis" name="M51" groesse="7"></feld>
  <rahmen x="250" y="1090" x2="700" y2="1200" stift="1"/>
  <feld x="258" y="1096" x2="692" y2="1198" quelle="Energieausweis" name="M52" groesse="7"></feld>
  <rahmen x="700" y="1090" x2="2000" y2="1200" stift="1"/>
  <feld x="708" y="1096" x2="1992" y2="1198" quelle="Energieausweis" name="M53" groesse="7"></feld>
  <rahmen x="100" y="1200" x2="250" y2="1310" stift="1"/>
  <feld x="108" y="1206" x2="242" y2="1308" quelle="Energieausweis" name="M61" groesse="7"></feld>
  <rahmen x="250" y="1200" x2="700" y2="1310" stift="1"/>
  <feld x="258" y="1206" x2="692" y2="1308" quelle="Energieausweis" name="M62" groesse="7"></feld>
  <rahmen x="700" y="1200" x2="2000" y2="1310" stift="1"/>
  <feld x="708" y="1206" x2="1992" y2="1308" quelle="Energieausweis" name="M63" groesse="7"></feld>
  <rahmen x="100" y="1310" x2="250" y2="1420" stift="1"/>
  <feld x="108" y="1316" x2="242" y2="1418" quelle="Energieausweis" name="M71" groesse="7"></feld>
  <rahmen x="250" y="1310" x2="700" y2="1420" stift="1"/>
  <feld x="258" y="1316" x2="692" y2="1418" quelle="Energieausweis" name="M72" groesse="7"></feld>
  <rahmen x="700" y="1310" x2="2000" y2="1420" stift="1"/>
  <feld x="708" y="1316" x2="1992" y2="1418" quelle="Energieausweis" name="M73" groesse="7"></feld>
  <rahmen x="100" y="1420" x2="250" y2="1530" stift="1"/>
  <feld x="108" y="1426" x2="242" y2="1528" quelle="Energieausweis" name="M81" groesse="7"></feld>
  <rahmen x="250" y="1420" x2="700" y2="1530" stift="1"/>
  <feld x="258" y="1426" x2="692" y2="1528" quelle="Energieausweis" name="M82" groesse="7"></feld>
  <rahmen x="700" y="1420" x2="2000" y2="1530" stift="1"/>
  <feld x="708" y="1426" x2="1992" y2="1528" quelle="Energieausweis" name="M83" groesse="7"></feld>
  <rahmen x="100" y="1530" x2="250" y2="1640" stift="1"/>
  <feld x="108" y="1536" x2="242" y2="1638" quelle="Energieausweis" name="M91" groesse="7"></feld>
  <rahmen x="250" y="1530" x2="700" y2="1640" stift="1"/>
  <feld x="258" y="1536" x2="692" y2="1638" quelle="Energieausweis" name="M92" groesse="7"></feld>
  <rahmen x="700" y="1530" x2="2000" y2="1640" stift="1"/>
  <feld x="708" y="1536" x2="1992" y2="1638" quelle="Energieausweis" name="M93" groesse="7"></feld>
  <rahmen x="100" y="1640" x2="250" y2="1750" stift="1"/>
  <feld x="108" y="1646" x2="242" y2="1748" quelle="Energieausweis" name="M101" groesse="7"></feld>
  <rahmen x="250" y="1640" x2="700" y2="1750" stift="1"/>
  <feld x="258" y="1646" x2="692" y2="1748" quelle="Energieausweis" name="M102" groesse="7"></feld>
  <rahmen x="700" y="1640" x2="2000" y2="1750" stift="1"/>
  <feld x="708" y="1646" x2="1992" y2="1748" quelle="Energieausweis" name="M103" groesse="7"></feld>
  <rahmen x="100" y="1750" x2="250" y2="1860" stift="1"/>
  <feld x="108" y="1756" x2="242" y2="1858" quelle="Energieausweis" name="M111" groesse="7"></feld>
  <rahmen x="250" y="1750" x2="700" y2="1860" stift="1"/>
  <feld x="258" y="1756" x2="692" y2="1858" quelle="Energieausweis" name="M112" groesse="7"></feld>
  <rahmen x="700" y="1750" x2="2000" y2="1860" stift="1"/>
  <feld x="708" y="1756" x2="1992" y2="1858" quelle="Energieausweis" name="M113" groesse="7"></feld>
  <rahmen x="100" y="1860" x2="250" y2="1970" stift="1"/>
  <feld x="108" y="1866" x2="242" y2="1968" quelle="Energieausweis" name="M121" groesse="7"></feld>
  <rahmen x="250" y="1860" x2="700" y2="1970" stift="1"/>
  <feld x="258" y="1866" x2="692" y2="1968" quelle="Energieausweis" name="M122" groesse="7"></feld>
  <rahmen x="700" y="1860" x2="2000" y2="1970" stift="1"/>
  <feld x="708" y="1866" x2="1992" y2="1968" quelle="Energieausweis" name="M123" groesse="7"></feld>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
