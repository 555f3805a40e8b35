// The columns' own strength and stiffness under evaluation method 2 (伝統的構法), which the wall
// strength step adds into the storey totals.
#pragma once

// Gives every column the strengths of the door and window walls that end on it.
void AccumulateWallEndsOnColumns();
// Adds the columns of a storey into the strength and stiffness totals, without and with snow.
void SumColumnStrength(int floor);
void SumColumnStrengthSnow(int floor);
// Adds the columns' torsion terms of a storey and loading state, without and with snow.
void SumColumnTorsion(int floor, int state);
void SumColumnTorsionSnow(int floor, int state);
// Adds the columns of a storey into the four-division sums.
void SumColumnQuarters(int floor);
