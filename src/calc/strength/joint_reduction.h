// The reduction of a wall's strength for its column joints, its foundation and deterioration: the
// brace joint demand at the grid nodes, the joint class and foundation class of a wall, and the
// joint, snow joint and deterioration factors of each evaluation case.
#pragma once

// The brace joint demand of every wall of every storey of the current plan at its end nodes.
void RecordBraceJointDemand();

// 0..3 = 接合部Ⅰ..Ⅳ of a wall of the current plan, from the hardware of its end columns and the
// through columns beyond them.
int JointClassOf(int storey, int wall);

// 0..2 = 基礎Ⅰ..Ⅲ under a wall of the current plan.
int FoundationClassOf(int storey, int wall);

// The joint, snow joint and deterioration factors of case k of a wall whose strength class,
// base strength, opening factor, joint and foundation classes are set.
void ReduceWallCase(int storey, int wall, int k);
