// Steps of the evaluation not written yet: each does nothing until it lands.
#include "calc/evaluation/evaluation_steps.h"

void MarkRetrofitChanges() {}
