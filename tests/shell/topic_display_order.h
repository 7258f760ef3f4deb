// The topic tree as it is shown, written out independently of the
// catalogue's own table: one line per entry, indented by two blanks per
// level; a leaf ends in " -> " and its form number.
#pragma once

// Holds the expected topic tree as one raw string, so a test can compare a whole tree dump with a
// single string. Siblings stand in the order of a sort that ignores case and puts a blank before
// letters: "Inductance of a straight wire" comes before "Inductance of AF-Chokes", although its
// form number is 146 and the other's 149. Blanks count: the three R - C Highpasses leaves have
// labels that end in a blank, hence two blanks before their arrow. The form numbers 142 to 198
// occur once each, and the last entry also ends in a line break, so a dump must write one there
// too.
inline constexpr const char* kTopicDisplayOrder = R"(B A N D F I L T E R S
  L - C Bandfilters
    INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,bandwidth,L1,L2,C1,C2 -> 179
    INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,centerfrequency,L1,L2,C2 -> 182
    INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,centerfrequency,L1,L2,C1 -> 183
    INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,centerfrequency,L2,C1,C2 -> 180
    INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,centerfrequency,L1,C1,C2 -> 181
  R - C Bandfilters
    INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2 -> 188
    INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2 -> 185
    INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1 -> 186
    INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1 -> 187
    INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency -> 184
B A N D P A S S E S
  L - C Bandpasses
    INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,bandwidth,L1,L2,C1,C2 -> 189
    INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,centerfrequency,L1,L2,C2 -> 192
    INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,centerfrequency,L1,L2,C1 -> 193
    INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,centerfrequency,L2,C1,C2 -> 190
    INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,centerfrequency,L1,C1,C2 -> 191
  R - C Bandpasses
    INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2 -> 198
    INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2 -> 195
    INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1 -> 196
    INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1 -> 197
    INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency -> 194
C A P A C I T O R S
  Capacitance of a coax line -> 154
  Capacitance of a parallel line -> 153
  Capacitance of a straight wire -> 152
  INPUT: Frequency,capacitance - OUTPUT: XC -> 150
  INPUT: Number of plates,surface... - OUTPUT: Capacitance -> 151
C O I L S
  Inductance of a coax line -> 148
  Inductance of a parallel line -> 147
  Inductance of a straight wire -> 146
  Inductance of AF-Chokes -> 149
  INPUT: Diameter,lenght,number of windings - OUTPUT: Inductance -> 142
  INPUT: Frequency,Inductance - OUTPUT: XL -> 144
  INPUT: Inductance,lenght,diameter - OUTPUT: Number of windings -> 143
  INPUT: XL,R - OUTPUT: Q -> 145
H I G H P A S S E S
  L - C Highpass doublefilter
    INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z -> 167
  L - C Highpasses
    INPUT: Frequency,C - OUTPUT: L,Z -> 159
    INPUT: Frequency,L - OUTPUT: C,Z -> 158
    INPUT: Frequency,Z - OUTPUT: L,C -> 160
    INPUT: L,C - OUTPUT: Frequency,Z -> 157
  L - R Highpasses
    INPUT: Frequency,L - OUTPUT: R -> 165
    INPUT: Frequency,R - OUTPUT: L -> 166
    INPUT: R,L - OUTPUT: Frequency -> 164
  R - C Highpasses
    INPUT: Frequency,C - OUTPUT: R  -> 163
    INPUT: Frequency,R - OUTPUT: C  -> 162
    INPUT: R,C - OUTPUT: Frequency  -> 161
L O W P A S S E S
  L - C Lowpass doublefilter
    INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z -> 178
  L - C Lowpasses
    INPUT: Frequency,C - OUTPUT: L,Z -> 169
    INPUT: Frequency,L - OUTPUT: C,Z -> 170
    INPUT: Frequency,Z - OUTPUT: L,C -> 171
    INPUT: L,C - OUTPUT: Frequency,Z -> 168
  L - R Lowpasses
    INPUT: Frequency,L - OUTPUT: R -> 177
    INPUT: Frequency,R - OUTPUT: L -> 176
    INPUT: R,L - OUTPUT: Frequency -> 175
  R - C Lowpasses
    INPUT: Frequency,C - OUTPUT: R -> 174
    INPUT: Frequency,R - OUTPUT: C -> 173
    INPUT: R,C - OUTPUT: Frequency -> 172
R E S I S T O R S
  INPUT: Diameter of wire - OUTPUT: Max. Current -> 156
  INPUT: Length,diameter - OUTPUT: Resistance -> 155
)";
