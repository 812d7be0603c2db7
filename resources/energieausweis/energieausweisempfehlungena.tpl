<?xml version="1.0" encoding="UTF-8"?>
<!-- Modernisierungsempfehlungen zum Energieausweis -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="300" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1970" y2="200" groesse="18" fett="1" farbe="#1f4e79">Modernisierungsempfehlungen</text>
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
  <text x="100" y="590" x2="1900" y2="635" groesse="10" fett="1">Empfehlungen zur kostengünstigen Modernisierung</text>
  <text x="100" y="645" x2="1100" y2="690" groesse="8">Maßnahmen zur kostengünstigen Verbesserung der Energieeffizienz sind</text>
  <rahmen x="1120" y="645" x2="1160" y2="685" stift="2"/>
  <feld x="1120" y="643" x2="1160" y2="685" quelle="Energieausweis" name="EmpfehlungJa" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1175" y="645" x2="1425" y2="690" groesse="8">möglich</text>
  <rahmen x="1420" y="645" x2="1460" y2="685" stift="2"/>
  <feld x="1420" y="643" x2="1460" y2="685" quelle="Energieausweis" name="EmpfehlungNein" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1475" y="645" x2="1875" y2="690" groesse="8">nicht möglich</text>
  <rahmen x="100" y="710" x2="250" y2="770" stift="2" fuellung="#e8eef4"/>
  <text x="108" y="720" x2="242" y2="770" groesse="8" fett="1">Nr.</text>
  <rahmen x="250" y="710" x2="700" y2="770" stift="2" fuellung="#e8eef4"/>
  <text x="258" y="720" x2="692" y2="770" groesse="8" fett="1">Bau- oder Anlagenteile</text>
  <rahmen x="700" y="710" x2="2000" y2="770" stift="2" fuellung="#e8eef4"/>
  <text x="708" y="720" x2="1992" y2="770" groesse="8" fett="1">Maßnahmenbeschreibung</text>
  <rahmen x="100" y="770" x2="250" y2="880" stift="1"/>
  <feld x="108" y="776" x2="242" y2="878" quelle="Energieausweis" name="M11" groesse="7"></feld>
  <rahmen x="250" y="770" x2="700" y2="880" stift="1"/>
  <feld x="258" y="776" x2="692" y2="878" quelle="Energieausweis" name="M12" groesse="7"></feld>
  <rahmen x="700" y="770" x2="2000" y2="880" stift="1"/>
  <feld x="708" y="776" x2="1992" y2="878" quelle="Energieausweis" name="M13" groesse="7"></feld>
  <rahmen x="100" y="880" x2="250" y2="990" stift="1"/>
  <feld x="108" y="886" x2="242" y2="988" quelle="Energieausweis" name="M21" groesse="7"></feld>
  <rahmen x="250" y="880" x2="700" y2="990" stift="1"/>
  <feld x="258" y="886" x2="692" y2="988" quelle="Energieausweis" name="M22" groesse="7"></feld>
  <rahmen x="700" y="880" x2="2000" y2="990" stift="1"/>
  <feld x="708" y="886" x2="1992" y2="988" quelle="Energieausweis" name="M23" groesse="7"></feld>
  <rahmen x="100" y="990" x2="250" y2="1100" stift="1"/>
  <feld x="108" y="996" x2="242" y2="1098" quelle="Energieausweis" name="M31" groesse="7"></feld>
  <rahmen x="250" y="990" x2="700" y2="1100" stift="1"/>
  <feld x="258" y="996" x2="692" y2="1098" quelle="Energieausweis" name="M32" groesse="7"></feld>
  <rahmen x="700" y="990" x2="2000" y2="1100" stift="1"/>
  <feld x="708" y="996" x2="1992" y2="1098" quelle="Energieausweis" name="M33" groesse="7"></feld>
  <rahmen x="100" y="1100" x2="250" y2="1210" stift="1"/>
  <feld x="108" y="1106" x2="242" y2="1208" quelle="Energieausweis" name="M41" groesse="7"></feld>
  <rahmen x="250" y="1100" x2="700" y2="1210" stift="1"/>
  <feld x="258" y="1106" x2="692" y2="1208" quelle="Energieausweis" name="M42" groesse="7"></feld>
  <rahmen x="700" y="1100" x2="2000" y2="1210" stift="1"/>
  <feld x="708" y="1106" x2="1992" y2="1208" quelle="Energieausweis" name="M43" groesse="7"></feld>
  <rahmen x="100" y="1210" x2="250" y2="1320" stift="1"/>
  <feld x="108" y="1216" x2="242" y2="1318" quelle="Energieausweis" name="M51" groesse="7"></feld>
  <rahmen x="250" y="1210" x2="700" y2="1320" stift="1"/>
  <feld x="258" y="1216" x2="692" y2="1318" quelle="Energieausweis" name="M52" groesse="7"></feld>
  <rahmen x="700" y="1210" x2="2000" y2="1320" stift="1"/>
  <feld x="708" y="1216" x2="1992" y2="1318" quelle="Energieausweis" name="M53" groesse="7"></feld>
  <rahmen x="100" y="1320" x2="250" y2="1430" stift="1"/>
  <feld x="108" y="1326" x2="242" y2="1428" quelle="Energieausweis" name="M61" groesse="7"></feld>
  <rahmen x="250" y="1320" x2="700" y2="1430" stift="1"/>
  <feld x="258" y="1326" x2="692" y2="1428" quelle="Energieausweis" name="M62" groesse="7"></feld>
  <rahmen x="700" y="1320" x2="2000" y2="1430" stift="1"/>
  <feld x="708" y="1326" x2="1992" y2="1428" quelle="Energieausweis" name="M63" groesse="7"></feld>
  <rahmen x="100" y="1430" x2="250" y2="1540" stift="1"/>
  <feld x="108" y="1436" x2="242" y2="1538" quelle="Energieausweis" name="M71" groesse="7"></feld>
  <rahmen x="250" y="1430" x2="700" y2="1540" stift="1"/>
  <feld x="258" y="1436" x2="692" y2="1538" quelle="Energieausweis" name="M72" groesse="7"></feld>
  <rahmen x="700" y="1430" x2="2000" y2="1540" stift="1"/>
  <feld x="708" y="1436" x2="1992" y2="1538" quelle="Energieausweis" name="M73" groesse="7"></feld>
  <rahmen x="100" y="1540" x2="250" y2="1650" stift="1"/>
  <feld x="108" y="1546" x2="242" y2="1648" quelle="Energieausweis" name="M81" groesse="7"></feld>
  <rahmen x="250" y="1540" x2="700" y2="1650" stift="1"/>
  <feld x="258" y="1546" x2="692" y2="1648" quelle="Energieausweis" name="M82" groesse="7"></feld>
  <rahmen x="700" y="1540" x2="2000" y2="1650" stift="1"/>
  <feld x="708" y="1546" x2="1992" y2="1648" quelle="Energieausweis" name="M83" groesse="7"></feld>
  <rahmen x="120" y="1665" x2="160" y2="1705" stift="2"/>
  <feld x="120" y="1663" x2="160" y2="1705" quelle="Energieausweis" name="WeitereEmpfehlung" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1665" x2="1175" y2="1710" groesse="8">weitere Empfehlungen auf gesondertem Blatt</text>
  <text x="100" y="1725" x2="1900" y2="1815" groesse="7" kursiv="1">Hinweis: Modernisierungsempfehlungen für das Gebäude dienen lediglich der Information. Sie sind nur kurz gefasste Hinweise und kein Ersatz für eine Energieberatung.</text>
  <text x="100" y="1825" x2="1900" y2="1870" groesse="9" fett="1">Beispielhafter Variantenvergleich (Angaben freiwillig)</text>
  <rahmen x="100" y="1875" x2="800" y2="1930" stift="2" fuellung="#e8eef4"/>
  <text x="108" y="1883" x2="792" y2="1930" groesse="7" fett="1" ausrichtung="mitte"></text>
  <rahmen x="800" y="1875" x2="1200" y2="1930" stift="2" fuellung="#e8eef4"/>
  <text x="808" y="1883" x2="1192" y2="1930" groesse="7" fett="1" ausrichtung="mitte">Ist-Zustand</text>
  <rahmen x="1200" y="1875" x2="1600" y2="1930" stift="2" fuellung="#e8eef4"/>
  <text x="1208" y="1883" x2="1592" y2="1930" groesse="7" fett="1" ausrichtung="mitte">Modernisierungsvariante 1</text>
  <rahmen x="1600" y="1875" x2="2000" y2="1930" stift="2" fuellung="#e8eef4"/>
  <text x="1608" y="1883" x2="1992" y2="1930" groesse="7" fett="1" ausrichtung="mitte">Modernisierungsvariante 2</text>
  <rahmen x="100" y="1930" x2="800" y2="1978" stift="1"/>
  <text x="108" y="1936" x2="792" y2="1978" groesse="7">Modernisierung gemäß Nummern</text>
  <rahmen x="800" y="1930" x2="1200" y2="1978" stift="1"/>
  <feld x="808" y="1936" x2="1192" y2="1978" quelle="Energieausweis" name="MV11" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="1200" y="1930" x2="1600" y2="1978" stift="1"/>
  <feld x="1208" y="1936" x2="1592" y2="1978" quelle="Energieausweis" name="MV12" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="1600" y="1930" x2="2000" y2="1978" stift="1"/>
  <feld x="1608" y="1936" x2="1992" y2="1978" quelle="Energieausweis" name="MV13" groesse="7" ausrichtung="mitte"></feld>
  <rahmen x="100" y="1978" x2="800" y2="2026" stift="1"/>
  <text x="108" y="1984" x2="792" y2="2026" groesse="7">Primärenergiebedarf [kWh/(m²a)]</text>
  <rahmen x="800" y="1978" x2="1200" y2="2026" stift="1"/>
  <feld x="900" y="1984" x2="1100" y2="2026" quelle="Energieausweis" name="MV21" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="1978" x2="1600" y2="2026" stift="1"/>
  <feld x="1300" y="1984" x2="1500" y2="2026" quelle="Energieausweis" name="MV22" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="1978" x2="2000" y2="2026" stift="1"/>
  <feld x="1700" y="1984" x2="1900" y2="2026" quelle="Energieausweis" name="MV23" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2026" x2="800" y2="2074" stift="1"/>
  <text x="108" y="2032" x2="792" y2="2074" groesse="7">Einsparung gegenüber Ist-Zustand [%]</text>
  <rahmen x="800" y="2026" x2="1200" y2="2074" stift="1"/>
  <feld x="900" y="2032" x2="1100" y2="2074" quelle="Energieausweis" name="MV31" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="2026" x2="1600" y2="2074" stift="1"/>
  <feld x="1300" y="2032" x2="1500" y2="2074" quelle="Energieausweis" name="MV32" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="2026" x2="2000" y2="2074" stift="1"/>
  <feld x="1700" y="2032" x2="1900" y2="2074" quelle="Energieausweis" name="MV33" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2074" x2="800" y2="2122" stift="1"/>
  <text x="108" y="2080" x2="792" y2="2122" groesse="7">Endenergiebedarf [kWh/(m²a)]</text>
  <rahmen x="800" y="2074" x2="1200" y2="2122" stift="1"/>
  <feld x="900" y="2080" x2="1100" y2="2122" quelle="Energieausweis" name="MV41" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="2074" x2="1600" y2="2122" stift="1"/>
  <feld x="1300" y="2080" x2="1500" y2="2122" quelle="Energieausweis" name="MV42" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="2074" x2="2000" y2="2122" stift="1"/>
  <feld x="1700" y="2080" x2="1900" y2="2122" quelle="Energieausweis" name="MV43" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2122" x2="800" y2="2170" stift="1"/>
  <text x="108" y="2128" x2="792" y2="2170" groesse="7">Einsparung gegenüber Ist-Zustand [%]</text>
  <rahmen x="800" y="2122" x2="1200" y2="2170" stift="1"/>
  <feld x="900" y="2128" x2="1100" y2="2170" quelle="Energieausweis" name="MV51" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="2122" x2="1600" y2="2170" stift="1"/>
  <feld x="1300" y="2128" x2="1500" y2="2170" quelle="Energieausweis" name="MV52" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="2122" x2="2000" y2="2170" stift="1"/>
  <feld x="1700" y="2128" x2="1900" y2="2170" quelle="Energieausweis" name="MV53" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2170" x2="800" y2="2218" stift="1"/>
  <text x="108" y="2176" x2="792" y2="2218" groesse="7">CO2-Emissionen [kg/(m²a)]</text>
  <rahmen x="800" y="2170" x2="1200" y2="2218" stift="1"/>
  <feld x="900" y="2176" x2="1100" y2="2218" quelle="Energieausweis" name="MV61" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="2170" x2="1600" y2="2218" stift="1"/>
  <feld x="1300" y="2176" x2="1500" y2="2218" quelle="Energieausweis" name="MV62" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="2170" x2="2000" y2="2218" stift="1"/>
  <feld x="1700" y="2176" x2="1900" y2="2218" quelle="Energieausweis" name="MV63" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="100" y="2218" x2="800" y2="2266" stift="1"/>
  <text x="108" y="2224" x2="792" y2="2266" groesse="7">Einsparung gegenüber Ist-Zustand [%]</text>
  <rahmen x="800" y="2218" x2="1200" y2="2266" stift="1"/>
  <feld x="900" y="2224" x2="1100" y2="2266" quelle="Energieausweis" name="MV71" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1200" y="2218" x2="1600" y2="2266" stift="1"/>
  <feld x="1300" y="2224" x2="1500" y2="2266" quelle="Energieausweis" name="MV72" groesse="7" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="2218" x2="2000" y2="2266" stift="1"/>
  <feld x="1700" y="2224" x2="1900" y2="2266" quelle="Energieausweis" name="MV73" groesse="7" ausrichtung="rechts"></feld>
  <feld x="100" y="2268" x2="1900" y2="2306" quelle="Energieausweis" name="EmissionHinweis" groesse="7"></feld>
  <text x="100" y="2330" x2="1000" y2="2375" groesse="10" fett="1">Aussteller</text>
  <feld x="100" y="2385" x2="1250" y2="2430" quelle="Energieausweis" name="Aussteller1" groesse="9"></feld>
  <feld x="100" y="2435" x2="1250" y2="2480" quelle="Energieausweis" name="Aussteller2" groesse="9"></feld>
  <feld x="100" y="2485" x2="1250" y2="2530" quelle="Energieausweis" name="Aussteller3" groesse="9"></feld>
  <feld x="100" y="2535" x2="1250" y2="2580" quelle="Energieausweis" name="Aussteller4" groesse="9"></feld>
  <text x="100" y="2690" x2="400" y2="2730" groesse="8">Datum</text>
  <feld x="400" y="2680" x2="900" y2="2730" quelle="Energieausweis" name="Datum" groesse="9"></feld>
  <linie x="1360" y="2715" x2="1910" y2="2715" stift="2"/>
  <text x="1360" y="2720" x2="1910" y2="2760" groesse="7" ausrichtung="mitte">Unterschrift des Ausstellers</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
