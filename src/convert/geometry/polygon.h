// Conversion of the three polygon commands POLYGON, VPOLYGON and POLYLINE, which all become
// POLYLINE statements behind a note about Matrix numbers.
#pragma once

struct ArgumentStack;
struct Writer;

// POLYGON: the fill colour note, then POLYLINE with the point count, the array and the mode.
void ConvertPolygon(Writer& out, ArgumentStack& args);
// VPOLYGON: the default Matrix note, then POLYLINE with the point count and the array.
void ConvertVPolygon(Writer& out, ArgumentStack& args);
// POLYLINE: the reserved Matrix note, then the statement without its real and two integers.
void ConvertPolyline(Writer& out, ArgumentStack& args);
