// The command vocabulary: every keyword of the old dialect as listed, grouped by code, with its
// slot count and signature notation; sorted into the search order at compile time.
#include "source/command_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/ascii.h"
#include "source/signature_notation.h"

namespace {

constexpr int kKeywordMaxLength = 11;

// A row as listed: keyword, code, slot count and signature in the compact notation.
struct ListedCommand {
  const char* keyword;
  int code;
  int slot_count = 0;
  std::string_view signature = "";
};

// clang-format off
constexpr ListedCommand kListing[] = {
    // Codes below 1000.
    {"POINT",        1,  8, "4x3 1?x5"},
    {"LINE",         2, 13, "4x6 1?x7"},
    {"ARC",          3, 14, "4x6 1?x8"},
    {"CONIC",        4, 19, "4x11 1?x8"},
    {"SPLINE",       5, 12, "5 7 1 4 1?x8"},
    {"POLYGON",      6, 10, "1x3 7 1?x6"},
    {"POLYLINE",     7, 13, "1 7 4 1x2 1?x8"},
    {"NOTE",        15, 18, "4x2 0 4?x3 1?x9 4? 1?x2"},
    {"TEXT",        15, 18, "4x2 0 4?x3 1?x9 4? 1?x2"},
    {"LABEL",       16, 23, "4x6 1 4x2 0 4?x3 1?x10"},
    {"LEADER",      17, 13, "4x5 1 1?x7"},
    {"WITNESS",     18, 11, "4x4 1?x7"},
    {"XHATCH",      19, 10, "1x2 7 1 1?x6"},
    {"GENDIM",      20, 21, "1x4 7 1 4x2 0 4?x3 1?x9"},
    {"FNOTE",       22, 18, "4x2 5 4?x3 1?x9 4? 1?x2"},
    {"FTEXT",       22, 18, "4x2 5 4?x3 1?x9 4? 1?x2"},
    {"VIEW",       129, 11, "1 4x9 1?"},
    {"CIRCLE",     256, 12, "4x4 1?x8"},
    {"VLINE",      257, 14, "4x6 1?x8"},
    {"VPOINT",     258,  9, "4x3 1?x6"},
    {"SPLINE3",    259, 11, "5 7 1 1?x8"},
    {"VPOLYGON",   260, 12, "1x3 7 4 1?x7"},
    {"NXHATCH",    261, 10, "1x2 7 1 1?x6"},
    {"SETNOTE",    300,  8, "4?x3 1?x3 4? 1?"},
    {"SETTEXT",    300,  8, "4?x3 1?x3 4? 1?"},
    {"AUTO",       301,  1, "1?"},
    {"HALF",       302,  1, "1?"},
    {"DBLSCL",     303,  1, "1?"},
    {"REDRAW",     304,  1, "1?"},
    {"SCALE",      305,  4, "4?x3 1?"},
    {"WINDOW",     306,  5, "4x4 1?"},
    {"LEVELS",     307,  3, "1x2 1?"},
    {"MODE",       308,  1, "6"},
    {"CLS",        309,  1, "1?"},
    {"SET",        310,  3, "6 5? 4*"},
    {"GROUP",      311,  3, "0 1x2"},
    {"PALETTE",    312,  3, "1x2 7"},
    {"SETCUR",     313,  3, "4x2 1?"},
    {"PRANGE",     314,  8, "1x2 4x6"},
    {"DEFATTR",    315,  1, "5*"},
    {"SETATTR",    316,  2, "2? 3?*"},
    {"DRAWENT",    317,  3, "2? 1?x2"},
    {"ANGDIM",     318, 11, "4x3 0? 4 1 1?x5"},
    {"ORDDIM",     319, 12, "4x3 0? 4x2 1 1?x5"},
    {"WAIT",       400,  1, "3"},
    {"EXEC",       401,  2, "1? 0?"},
    {"EXIT",       402,},
    {"ABORT",      403,},
    {"DELENT",     404,  1, "2?"},
    {"GETKEY",     405,  1, "1?"},
    {"CODE",       406,  1, "0"},
    {"CLOSE",      407,  1, "5"},
    {"CLEAR",      408,  1, "7*"},
    {"GETALL",     409,  2, "7 1?"},
    {"GETENT",     410,  7, "0 7 7?x5"},
    {"GETENTM",    411,  2, "1 7"},
    {"GETENTXY",   412, 10, "4x2 7 1? 7?x5 1?"},
    {"GETFLT",     413, 13, "0 4 7 0?x9 1?"},
    {"GETINT",     414, 13, "0 2 7 0?x9 1?"},
    {"GETMENU",    415, 12, "0 0?x9 1?x2"},
    {"GETNEXT",    416,  7, "7 1? 7?x5"},
    {"GETPLANE",   417,  3, "0 1 7?"},
    {"GETPOS",     418,  2, "0 1"},
    {"GETSTR",     419, 13, "0x2 7 0?x9 1?"},
    {"GETVIEW",    420,  2, "1 7?"},
    {"INPUT",      421,  2, "0 7*"},
    {"PAUSE",      422,  2, "0? 8*"},
    {"PRINT",      423,  2, "0 8*"},
    {"PROMPT",     424,  2, "0 8*"},
    {"READ",       425,  3, "5 1 7*"},
    {"WRITE",      426,  3, "5 1 7*"},
    {"CALL",       427,  2, "6 8*"},
    {"SPRINT",     428,  3, "7 0 8*"},
    {"GETGROUP",   429,  1, "1"},
    {"CLEARSEL",   430,  1, "1?"},
    {"GETENV",     431,  2, "5 7"},
    {"GETCOLOR",   432,  4, "0 7 1?x2"},
    {"READDEV",    433,  8, "7x4 7?x3 1?"},
    {"GETCUR",     434, 19, "0 1x2 4?x3 5? 4? 0?x9 1?x2"},
    {"GETLWIDTH",  435,  3, "0 7 1?"},
    {"GETLTYPE",   436,  3, "0 7 1?"},
    {"CLEARHST",   437,  1, "1?"},
    {"GETENTID",   438,  6, "2 7 7?x4"},
    {"BREAD",      439,  4, "1 5 7 1?"},
    {"BWRITE",     440,  4, "1 5 7 1?"},
    {"ADDCOP",     441,  2, "1x2"},
    {"ADDCTYPE",   442,  2, "0 7"},
    {"CMOVE",      443,  2, "5 1"},
    {"CREAD",      444,  3, "5 7 1?"},
    {"CWRITE",     445,  3, "5 7 1?"},
    {"DELCOP",     446,  2, "2? 1?*"},
    {"DELCTYPE",   447,  1, "0"},
    {"GETCOP",     448,  2, "2 1?*"},
    {"INQCTYPE",   449,  2, "1 7"},
    {"INQTCODE",   450,  2, "0 7"},
    {"CDEOPEN",    451,  1, "0"},
    {"CDECLOSE",   452,  1, "0"},
    {"SETSTRSZ",   454,  2, "7 1"},
    {"CHAIN",      500,  1, "6"},
    {"DOSUB",      501,  1, "6"},
    {"GOTO",       502,  1, "6"},
    {"IF",         503,  1, "3"},
    {"CIRDIM",     505, 12, "4x3 0? 4 4? 1 1?x5"},
    {"LINDIM",     506, 12, "4x3 0? 4x2 1 1?x5"},
    // Codes 1000 and up that take arguments.
    {"eCUR",      1801,  5, "1x2 4x3"},
    {"ePICK",     1802,  5, "1x2 4x3"},
    {"ePOS",      1803,  6, "1x3 4x3"},
    {"eDBL1",     1810,  2, "1 4"},
    {"eDBL2",     1811,  4, "1 4x3"},
    {"eDBL3",     1812,  4, "1 4x3"},
    {"eDATADISP", 1813,  1, "1"},
    {"eINT1",     1814,  2, "1x2"},
    {"eLONG1",    1815,  2, "1 2"},
    {"eMENU",     1816,  2, "1x2"},
    {"eSTR",      1817,  2, "1 0"},
    {"dCDECLOSE", 1828,  2, "1 0"},
    {"dCDEEXE",   1829,  2, "1 0"},
    {"dCHAFFIX",  1830,  3, "1 0x2"},
    {"dCHATT",    1831,  5, "1x5"},
    {"dCHTOL",    1832, 23, "1 4 1x5 4 1 4 1x7 4 1 4 1x3"},
    {"dCHTXT",    1833, 27, "1 4 1x7 4 1 4 1 4 1 4 1x11"},
    {"dCOLOR256", 1834,  1, "1"},
    {"dCOLOR",    1835,  1, "1"},
    {"dDATA",     1836,  1, "1"},
    {"dDTSET",    1837, 50, "1 4x2 1 4 1 4 1x5 4 1x9 4 1x8 4 1 4 1 4 1x3 4 1 4x2 1x3 4x2 1x2"},
    {"dFILE",     1838,  4, "1 0x3"},
    {"dFILEDESC", 1839,  2, "1 0"},
    {"dFONT",     1840,  1, "1"},
    {"dGRID",     1841, 11, "1 4x4 1 4x4 1"},
    {"dHLXUI",    1842,  6, "1x3 4x3"},
    {"dLAYCNFRM", 1843,  1, "1"},
    {"dLAYMDLG",  1844,  3, "1 2 0"},
    {"dLAYNEW",   1845, 11, "1 0x2 1 4 1 4x4 1"},
    {"dLEVLIST",  1846,  1, "1"},
    {"dLSTYLE",   1847,  1, "1"},
    {"dLWIDTH",   1848,  1, "1"},
    {"dMASK",     1849, 52, "1x52"},
    {"dPRINT",    1850, 20, "1x8 4x12"},
    {"dROTAXES",  1851, 10, "1 4x9"},
    {"dSELVIEW",  1852,  1, "1"},
    {"dTEXTEDIT", 1853,  3, "1 0 4"},
    {"dVPORTSET", 1854,  1, "1"},
    {"dWMFPARAM", 1855,  8, "1x6 4x2"},
    {"dXFSET",    1856,  7, "1x7"},
    {"dXHATCH",   1857,  5, "1x2 4 1 4"},
    {"dYESNO",    1858,  2, "1x2"},
    {"dSYSPRINT", 1859,  2, "1x2"},
    {"dMODSET",   1860,  4, "1x4"},
    {"uPAUSE",    1901,  1, "1"},
    {"uCALC",     1905,  1, "0"},
    {"uNEWFONT",  1906,  4, "1x2 0x2"},
    {"uDELFONT",  1907,  1, "1"},
    // Codes 1000 and up without arguments.
    {"rLNENDP",   1001,},
    {"rLNSTR",    1002,},
    {"rLNPAPT",   1003,},
    {"rLNPADS",   1004,},
    {"rLNHRZ",    1005,},
    {"rLNMSH2C",  1006,},
    {"rLNMSH3C",  1007,},
    {"rLNMSH4C",  1008,},
    {"rLNMSHCYL", 1009,},
    {"rLNMSHREV", 1010,},
    {"rLNMSHRUL", 1011,},
    {"rLNMSHSPH", 1012,},
    {"rLNVRT",    1013,},
    {"rLNBTH",    1014,},
    {"rLNTNPT",   1015,},
    {"rLNPRPT",   1016,},
    {"rLNTNTN",   1017,},
    {"rLNTNPR",   1018,},
    {"rLNPRTN",   1019,},
    {"rLNPRPR",   1020,},
    {"rLN_ANG",   1021,},
    {"rLNPOLY",   1022,},
    {"rARC_2TN",  1030,},
    {"rARC_3PT",  1031,},
    {"rARC_3TN",  1032,},
    {"rARC_CD",   1033,},
    {"rARC_CE",   1034,},
    {"rARC_CR",   1035,},
    {"rARC_CTN",  1036,},
    {"rARC_INCL", 1037,},
    {"rARC_R2PT", 1038,},
    {"rARC_TANG", 1039,},
    {"rCIR_2TN",  1040,},
    {"rCIR_3PT",  1041,},
    {"rCIR_3TN",  1042,},
    {"rCIR_CD",   1043,},
    {"rCIR_CE",   1044,},
    {"rCIR_CR",   1045,},
    {"rCIR_CTN",  1046,},
    {"rCIR_ED",   1047,},
    {"rPTPT",     1050,},
    {"rPTNOD",    1051,},
    {"rPTCNUM",   1052,},
    {"rPTCLDS",   1053,},
    {"rPTCDS",    1054,},
    {"rPTARCANG", 1055,},
    {"rPTMSH2C",  1056,},
    {"rPTMSH3C",  1057,},
    {"rPTMSH4C",  1058,},
    {"rPTMSHCYL", 1059,},
    {"rPTMSHREV", 1060,},
    {"rPTMSHRUL", 1061,},
    {"rPTMSHSPH", 1062,},
    {"rPLPT",     1070,},
    {"rPLSIDE",   1071,},
    {"rPLSKETCH", 1072,},
    {"rPLMSH2C",  1073,},
    {"rPLMSH3C",  1074,},
    {"rPLMSH4C",  1075,},
    {"rPLMSHCYL", 1076,},
    {"rPLMSHREV", 1077,},
    {"rPLMSHRUL", 1078,},
    {"rPLMSHSPH", 1079,},
    {"rFITRIM",   1080,},
    {"rFINOTRIM", 1081,},
    {"rFICHAMF",  1082,},
    {"rCN2PT",    1090,},
    {"rCN3PT",    1091,},
    {"rCN4PT",    1092,},
    {"rCN5PT",    1093,},
    {"rCN6COF",   1094,},
    {"rPB2PT",    1100,},
    {"rPBLN",     1101,},
    {"rPBEND",    1102,},
    {"rELLIPSE",  1110,},
    {"rPGCR",     1120,},
    {"rPGCS",     1121,},
    {"rPGSTRING", 1122,},
    {"rPGMSH2C",  1123,},
    {"rPGMSH3C",  1124,},
    {"rPGMSH4C",  1125,},
    {"rPGMSHCYL", 1126,},
    {"rPGMSHREV", 1127,},
    {"rPGMSHRUL", 1128,},
    {"rPGMSHRVS", 1129,},
    {"rPGMSHSPH", 1130,},
    {"rSP2D",     1140,},
    {"rSP2DC",    1141,},
    {"rSPHLX",    1142,},
    {"rSP2DPTS",  1143,},
    {"rSP3DPTS",  1144,},
    {"rSP3D",     1145,},
    {"rSP3DC",    1146,},
    {"rSPMSH2C",  1147,},
    {"rSPMSH3C",  1148,},
    {"rSPMSH4C",  1149,},
    {"rSPMSHCYL", 1150,},
    {"rSPMSHREV", 1151,},
    {"rSPMSHSPH", 1152,},
    {"rMS2CURVE", 1160,},
    {"rMS4CURVE", 1161,},
    {"rMSREV",    1162,},
    {"rMSSPHERE", 1163,},
    {"rMSRULED",  1164,},
    {"rMS3CURVE", 1165,},
    {"rMSTABCYL", 1166,},
    {"rRCLN",     1170,},
    {"rRCPL",     1171,},
    {"rRCPG",     1172,},
    {"rASENTS",   1180,},
    {"rASLINES",  1181,},
    {"rTRM1",     1200,},
    {"rTRM2",     1201,},
    {"rTRMEND",   1202,},
    {"rTRMMID",   1203,},
    {"rTRMMULT",  1204,},
    {"rTRMPOS",   1205,},
    {"rBRK1",     1206,},
    {"rBRK2",     1207,},
    {"rBRKEND",   1208,},
    {"rBRKMID",   1209,},
    {"rBRKMULT",  1210,},
    {"rBRKPOS",   1211,},
    {"rSPEDIT",   1212,},
    {"rSCTTRM",   1213,},
    {"rSCTBRK",   1214,},
    {"rSCTPNT",   1215,},
    {"rSCTDEL",   1216,},
    {"rSCTCHG",   1217,},
    {"rPGREV",    1218,},
    {"rDTLNHRZ",  1250,},
    {"rDTLNHRZB", 1251,},
    {"rDTLNHRZC", 1252,},
    {"rDTLNHRZR", 1253,},
    {"rDTLNPAR",  1254,},
    {"rDTLNPARB", 1255,},
    {"rDTLNPARC", 1256,},
    {"rDTLNPARR", 1257,},
    {"rDTLNVRT",  1258,},
    {"rDTLNVRTB", 1259,},
    {"rDTLNVRTC", 1260,},
    {"rDTLNVRTR", 1261,},
    {"rDTRD2PTS", 1270,},
    {"rDTRDBENT", 1271,},
    {"rDTRDEDGE", 1272,},
    {"rDTRDREG",  1273,},
    {"rDTDI2PTS", 1280,},
    {"rDTDIEDGE", 1281,},
    {"rDTDIREG",  1282,},
    {"rDTANG2LN", 1290,},
    {"rDTANG3PT", 1291,},
    {"rDTORDADD", 1300,},
    {"rDTORDAH",  1301,},
    {"rDTORDALN", 1302,},
    {"rDTORDAP",  1303,},
    {"rDTORDAV",  1304,},
    {"rDTORDMOV", 1305,},
    {"rDTORDNAH", 1306,},
    {"rDTORDNAP", 1307,},
    {"rDTORDNAV", 1308,},
    {"rDTORDREM", 1309,},
    {"rDTCHAMFC", 1320,},
    {"rDTCHAMFX", 1321,},
    {"rDTNTDISK", 1330,},
    {"rDTNTDUMP", 1331,},
    {"rDTNTFILE", 1332,},
    {"rDTNTKEY",  1333,},
    {"rDTLABEL",  1340,},
    {"rDTARR1",   1350,},
    {"rDTWIT1",   1360,},
    {"rDTXH",     1370,},
    {"rDTXHADD",  1371,},
    {"rDTXHSUB",  1372,},
    {"rDTCHANGE", 1380,},
    {"rDTUPDATE", 1390,},
    {"rDTSET",    1400,},
    {"rXFDELTAM", 1450,},
    {"rXFDELTAC", 1451,},
    {"rXFDELTAJ", 1452,},
    {"rXFOLDNWM", 1455,},
    {"rXFOLDNWC", 1456,},
    {"rXFOLDNWJ", 1457,},
    {"rXFROTM",   1460,},
    {"rXFROTC",   1461,},
    {"rXFROTJ",   1462,},
    {"rXFSCALLM", 1465,},
    {"rXFSCALLC", 1466,},
    {"rXFSCALLJ", 1467,},
    {"rXFSCVECM", 1470,},
    {"rXFSCVECC", 1471,},
    {"rXFSCVECJ", 1472,},
    {"rXFSCAXM",  1475,},
    {"rXFSCAXC",  1476,},
    {"rXFSCAXJ",  1477,},
    {"rXFMIRM",   1480,},
    {"rXFMIRC",   1481,},
    {"rXFMIRJ",   1482,},
    {"rXFNPROJM", 1485,},
    {"rXFNPROJC", 1486,},
    {"rXFNPROJJ", 1487,},
    {"rXFSPROJM", 1490,},
    {"rXFSPROJC", 1491,},
    {"rXFSPROJJ", 1492,},
    {"rXFHLXM",   1495,},
    {"rXFHLXC",   1496,},
    {"rXFHLXJ",   1497,},
    {"rXFCARRM",  1500,},
    {"rXFCARRC",  1501,},
    {"rXFCARRJ",  1502,},
    {"rXFBOXMVP", 1505,},
    {"rXFBOXMVR", 1506,},
    {"rXFOFFSET", 1510,},
    {"rXFSET",    1515,},
    {"rMODSET",   1516,},
    {"rLAYOUT",   1520,},
    {"rFILENEW",  1550,},
    {"rFILEOPEN", 1551,},
    {"rFILEDESC", 1552,},
    {"rIMPPTN",   1553,},
    {"rIMPIGES",  1554,},
    {"rIMPDXF",   1555,},
    {"rIMPDWG",   1556,},
    {"rEXPPTN",   1557,},
    {"rEXPTVSL",  1558,},
    {"rEXPIGES",  1559,},
    {"rEXPDXF",   1560,},
    {"rEXPDWG",   1561,},
    {"rEXPUNIPL", 1562,},
    {"rEXPWMF",   1563,},
    {"rFILEPRN",  1565,},
    {"rEDDELENT", 1570,},
    {"rVWLEVDSC", 1580,},
    {"rVWLEVLST", 1581,},
    {"rVWLEVMOV", 1582,},
    {"rCDELOAD",  1590,},
    {"rCDECLOSE", 1591,},
    {"rCDEEXE",   1592,},
    {"rTVSLEXE",  1593,},
    {"rFMPLYOUT", 1600,},
    {"rFMPLYFIL", 1601,},
    {"rGRPMAKE",  1610,},
    {"rGRPADDTO", 1611,},
    {"rGRPDEGRP", 1612,},
    {"rGRPDEL",   1613,},
    {"rVERATT",   1614,},
    {"rVERCOORD", 1615,},
    {"rVERDISPP", 1616,},
    {"rVERDISPE", 1617,},
    {"rVERDISEE", 1618,},
    {"rVERANG",   1619,},
    {"rVERPERIM", 1620,},
    {"rVERARCEN", 1621,},
    {"rVERMOM",   1622,},
    {"rVERCONIC", 1623,},
    {"rVERPOS",   1624,},
    {"rVPCASC",   1630,},
    {"rVPTILEH",  1631,},
    {"rVPTILEV",  1632,},
    {"rVPDELALL", 1633,},
    {"rVPADD",    1634,},
    {"rVPDEL",    1635,},
    {"rVPASET",   1636,},
    {"iDELSNG",   1701,},
    {"iREDRAW",   1702,},
    {"iPAN",      1703,},
    {"iAUTO",     1704,},
    {"iHALF",     1705,},
    {"iDOUBLE",   1706,},
    {"iCTRSC",    1707,},
    {"iMINMAX",   1708,},
    {"iBACK1",    1709,},
    {"iDVAXES",   1710,},
    {"iCVAXES",   1711,},
    {"iCURTRK",   1712,},
    {"iREGEN",    1713,},
    {"iDELLEV",   1714,},
    {"iLEVSET",   1715,},
    {"iLEVON",    1716,},
    {"iLEVOFF",   1717,},
    {"iLEVMASK",  1718,},
    {"iSET2D3D",  1719,},
    {"iSETZ",     1720,},
    {"iSETLL",    1721,},
    {"iSETWV",    1722,},
    {"iSETDH",    1723,},
    {"iSETNH",    1724,},
    {"iSETNA",    1725,},
    {"iSETCA",    1726,},
    {"iSETDF",    1727,},
    {"iSETNF",    1728,},
    {"iSETDBSW",  1729,},
    {"iTOGDBSW",  1730,},
    {"iDSPISO",   1731,},
    {"iTOGARR",   1732,},
    {"iSLIDE",    1733,},
    {"iUNDOALL",  1734,},
    {"iUNDOLAST", 1735,},
    {"iUNDOLEV",  1736,},
    {"iSETVIEW",  1737,},
    {"iSETCPLAN", 1738,},
    {"iSETGRDSN", 1739,},
    {"iSETATTR",  1740,},
    {"iCHNGATTR", 1741,},
    {"iSETMASK",  1742,},
    {"iSETCOL",   1743,},
    {"iSETLSTY",  1744,},
    {"iSETLWID",  1745,},
    {"iTOGWV",    1746,},
    {"iTOG2D3D",  1747,},
    {"iROTPART",  1748,},
    {"iCALC",     1749,},
    {"iFILESAVE", 1750,},
    {"iFILESAVA", 1751,},
    {"iEDCLIPR",  1752,},
    {"iEDCLIPV",  1753,},
    {"iFMFONT",   1754,},
    {"iEDITUNDO", 1755,},
    {"uMACSTART", 1902,},
    {"uMACEND",   1903,},
    {"uIMMROOT",  1904,},
};
// clang-format on

static_assert(std::size(kListing) == kCommandCount);

// The first listing row whose keyword is too long or whose signature does not give its slot
// count, or -1.
constexpr int FirstMalformedRow() {
  for (int i = 0; i < kCommandCount; ++i) {
    const ListedCommand& row = kListing[i];
    size_t length = std::string_view(row.keyword).size();
    if (length == 0 || length > kKeywordMaxLength) return i;
    if (row.slot_count > kArgumentKindCapacity) return i;
    if (SignatureSlotCount(row.signature) != row.slot_count) return i;
  }
  return -1;
}

// Instantiated with a row number, so that the compiler names the malformed row.
template <int Row>
struct MalformedListingRow {
  static_assert(Row < 0, "a listing row has a bad keyword, slot count or signature");
};
static_assert(sizeof(MalformedListingRow<FirstMalformedRow()>) > 0);

constexpr int TotalSlotCount() {
  int total = 0;
  for (const ListedCommand& row : kListing) total += row.slot_count;
  return total;
}

// The ArgKind bytes of all rows, one row after the other in listing order.
constexpr std::array<unsigned char, TotalSlotCount()> kKindBytes = [] {
  std::array<unsigned char, TotalSlotCount()> bytes{};
  size_t at = 0;
  for (const ListedCommand& row : kListing) {
    ExpandSignature(row.signature, [&](unsigned char kind) { bytes[at++] = kind; });
  }
  return bytes;
}();

constexpr bool KeywordBefore(const CommandEntry& a, const CommandEntry& b) {
  return CompareNoCase(a.keyword, b.keyword) < 0;
}

constexpr std::array<CommandEntry, kCommandCount> kRows = [] {
  std::array<CommandEntry, kCommandCount> rows{};
  int offset = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    const ListedCommand& row = kListing[i];
    const unsigned char* signature = row.slot_count > 0 ? kKindBytes.data() + offset : nullptr;
    rows[i] = {row.keyword, row.code, signature, row.slot_count};
    offset += row.slot_count;
  }
  std::sort(rows.begin(), rows.end(), KeywordBefore);
  return rows;
}();

// Strictly ascending: the binary search works and no keyword is listed twice in any case.
constexpr bool RowsStrictlyAscending() {
  for (int i = 1; i < kCommandCount; ++i) {
    if (!KeywordBefore(kRows[i - 1], kRows[i])) return false;
  }
  return true;
}
static_assert(RowsStrictlyAscending());

constexpr int RowOf(std::string_view keyword) {
  for (int i = 0; i < kCommandCount; ++i) {
    if (CompareNoCase(kRows[i].keyword, keyword) == 0) return i;
  }
  return -1;
}
// The classifier takes the row after SPLINE when the look-ahead finds SPLINE3.
static_assert(RowOf("SPLINE") >= 0 && RowOf("SPLINE3") == RowOf("SPLINE") + 1);

constexpr CommandEntry kNoCommand = {"", 0, nullptr, 0};

}  // namespace

const CommandEntry& CommandAt(int index) {
  if (index < 0 || index >= kCommandCount) return kNoCommand;
  return kRows[index];
}

int FindCommand(std::string_view word) {
  if (word.empty() || word.size() > kKeywordMaxLength) return -1;
  auto it = std::lower_bound(kRows.begin(), kRows.end(), word,
                             [](const CommandEntry& row, std::string_view w) {
                               return CompareNoCase(row.keyword, w) < 0;
                             });
  if (it == kRows.end() || CompareNoCase(it->keyword, word) != 0) return -1;
  return static_cast<int>(it - kRows.begin());
}
