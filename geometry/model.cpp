// model.cpp: the cleared model and the model roster.
#include "geometry/model.h"

v3dmodel models[numofmodels];

void clear_quad(v3dquad& q) { q = v3dquad(); }

void clear_model(v3dmodel& m) { m = v3dmodel(); }
