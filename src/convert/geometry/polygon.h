// Conversion of the three polygon commands POLYGON, VPOLYGON and POLYLINE, which all become
// POLYLINE statements behind a note about Matrix numbers.
#pragma once

struct FileState;

// POLYGON: the fill colour note, then POLYLINE with the point count, the array and the mode.
int ConvertPolygon(FileState& file);
// VPOLYGON: the default Matrix note, then POLYLINE with the point count and the array.
int ConvertVPolygon(FileState& file);
// POLYLINE: the reserved Matrix note, then the statement without its real and two integers.
int ConvertPolyline(FileState& file);
