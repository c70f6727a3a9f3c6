# A second conductor table, listed after the sample's: a copy of the sample's
# 243-AL1/39-ST1A and two customer conductors made from its 242-AL1, whose
# cross sections and diameters are held as the database layer holds a single
# value (109.7 as 109.69999694824219, 13.6 as 13.600000381469727).
set(database "${DATA_FOLDER}/seildat60.mdb")
set(sample "\"AL1-ST1A EN 50182\"")
set(added "\"LEITER ZUSATZ\"")
# The columns and declared types of a conductor table as the program creates it.
driver_fixture(sql "${database}" "CREATE TABLE ${added} (
  \"Bezeichnung1\" TEXT(50), \"Bezeichnung2\" TEXT(50), \"Norm\" TEXT(50), \"Normjahr\" SMALLINT,
  \"Normmonat\" SMALLINT, \"conductor_type\" FLOAT, \"conductor_shape\" SMALLINT, \"Seilquerschnitt\" FLOAT,
  \"Seildurchmesser\" FLOAT, \"TBBWandstaerke\" FLOAT, \"Seilgewicht\" FLOAT, \"Res_56_single\" FLOAT,
  \"WDZ\" FLOAT, \"EModul\" FLOAT, \"Bemerkung\" TEXT(250), \"DCwiderstand20Leiter\" FLOAT, \"GMR\" FLOAT,
  \"ACR_Frequenz_Plendor\" FLOAT, \"ACR1\" FLOAT, \"TACR1\" FLOAT, \"ACR2\" FLOAT, \"TACR2\" FLOAT,
  \"ACR3\" FLOAT, \"TACR3\" FLOAT, \"ACR4\" FLOAT, \"TACR4\" FLOAT, \"ACR5\" FLOAT, \"TACR5\" FLOAT,
  \"ACR6\" FLOAT, \"TACR6\" FLOAT, \"Stromstaerke\" FLOAT, \"seiltemp_max\" FLOAT, \"Berechnungsverfahren\" TEXT(50),
  \"bei_Windgeschwindigkeit\" FLOAT, \"bei_Umgebungstemperatur\" FLOAT, \"bei_Globalstrahlung\" TEXT(50),
  \"DrahtzahlLeiter\" SMALLINT, \"DrahtdurchmesserLeiter\" FLOAT, \"DrahtlagenzahlLeiter\" SMALLINT,
  \"Mantelquerschnitt\" FLOAT, \"Dichte_Leiterwerkstoff1\" DOUBLE, \"c_leiter20\" DOUBLE, \"beta_leiter20\" DOUBLE,
  \"DC_Resist_Leiter\" FLOAT, \"T_Koeff_DC_Resist_Leiter\" DOUBLE, \"T_KoeffQuadrat_DC_resistivity20_Leiter\" DOUBLE,
  \"DrahtzahlTraeger\" SMALLINT, \"DrahtdurchmesserTraeger\" FLOAT, \"KerndurchmesserTraeger\" FLOAT,
  \"KernquerschnittTraeger\" FLOAT, \"Dichte_Traegerwerkstoff1\" DOUBLE, \"c_traeger20\" DOUBLE,
  \"beta_traeger20\" DOUBLE, \"DC_Resist_traeger\" DOUBLE, \"T_Koeff_DC_Resist_traeger\" DOUBLE,
  \"T_KoeffQuadrat_DC_resistivity20_Traeger\" DOUBLE, \"Res_57_single\" FLOAT, \"Res_58_single\" FLOAT,
  \"Res_59_single\" FLOAT, \"Res_60_double\" DOUBLE, \"Res_61_double\" DOUBLE, \"Res_62_double\" DOUBLE,
  \"Res_63_double\" DOUBLE, \"Res_64_double\" DOUBLE, \"Res_65_double\" DOUBLE, \"Res_66_double\" DOUBLE,
  \"Res_67_double\" DOUBLE)")
driver_fixture(sql "${database}" "INSERT INTO ${added} SELECT * FROM ${sample} WHERE Bezeichnung1 = '243-AL1/39-ST1A'")

function(customer_conductor designation cross_section current)
  driver_fixture(sql "${database}" "INSERT INTO ${added} SELECT * FROM ${sample} WHERE Bezeichnung1 = '242-AL1'")
  driver_fixture(sql "${database}" "UPDATE ${added} SET Bezeichnung1 = '${designation}', Bezeichnung2 = 'Al 110',
    Norm = 'Werknorm', Normjahr = 1996, Normmonat = 4, Bemerkung = 'Kunde O''Neil',
    Seilquerschnitt = ${cross_section}, Seildurchmesser = 13.600000381469727, Stromstaerke = ${current}
    WHERE Bezeichnung1 = '242-AL1'")
endfunction()

customer_conductor("KUNDE 110-AL1" 109.69999694824219 170.0)
customer_conductor("KUNDE 111-AL1" 109.80000305175781 171.0)
