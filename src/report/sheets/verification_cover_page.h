// The verification method's result form: the storey and direction scores of the general method
// for the first two storeys, the same times the verification method's deterioration factor, the
// legend of the verdict bands and the boxes for a comment and the verifier.
#pragma once

int DrawVerificationCoverPage(double scale, int pageNumber);
