// A response curve's CSV and its marks' CSV with the tolerance columns after
// each line, as kalvex-calc response --tolerance writes them and the web
// edition exports them.
//
// The curve: "corner_min_db,corner_max_db" after the header's columns, and
// with a Monte Carlo sample "mc_min_db,mc_p5_db,mc_p95_db,mc_max_db". The
// marks: "corner_min_hz,corner_max_hz,corner_min_db,corner_max_db", and
// with a sample "mc_min_hz,mc_p5_hz,mc_p95_hz,mc_max_hz,mc_min_db,mc_p5_db,
// mc_p95_db,mc_max_db". Numbers as ExactNumber writes them, "-inf" and
// "inf" for the infinities, an empty cell for none.
#pragma once

#include "response/response.h"
#include "response/tolerance.h"

#include <string>
#include <vector>

// The frequencies of a curve's points, in order.
std::vector<double> CurveFrequencies(const FrequencyResponse& response);

// `band` is the band of `response`'s points (ComputeToleranceBand over
// CurveFrequencies(response)).
std::string ToleranceCurveCsv(const FrequencyResponse& response, const ToleranceBand& band);

// `spreads` are ComputeMarkSpreads of `response`; `monteCarlo` whether they
// hold a sample's spread.
std::string ToleranceMarksCsv(const FrequencyResponse& response,
                              const std::vector<MarkSpread>& spreads, bool monteCarlo);
