// Values in the width of their TypeCode: reading them as doubles and writing doubles into them.
#pragma once

// The value at `at` in the representation of `type`, as a double (0 for a type outside 1 to 12).
double ReadTypedValue(int type, const unsigned char* at);
