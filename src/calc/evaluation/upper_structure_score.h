// The upper-structure score (上部構造評点) of every storey of the current plan: per direction,
// snow state and case combination the storey's strength and that strength over the required
// strength; and per case combination the smallest score over the storeys.
#pragma once

// The judgement band (ScoreVerdict) of a score. A score that is not a number ranks lowest.
int RankScore(double score);

// A score as the main window shows it: cut down to two decimals, never rounded up.
double CutToHundredths(double score);

void ComputeScores();
