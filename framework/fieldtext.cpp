/*
 * Gives each thread its own chain of records.
 */
#include "framework/fieldtext.h"

// While null, Written does nothing.
constinit thread_local CResultValueRecord* CResultValueRecord::s_innermost = nullptr;
