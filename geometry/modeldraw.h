// modeldraw.h: the camera and model transforms, drawing a whole model near or far, and drawing it
// selected.
#pragma once

#include "geometry/math3d.h"
#include "geometry/model.h"

// A model whose origin is farther than this from the eye is drawn in flat colours.
extern double disttousefarcolor;

// Whether draw_model may switch to flat far drawing; the model editor draws near at any distance.
enum class fardrawing { allowed, never };

// True when draw_model would draw m far: its origin strictly farther than disttousefarcolor.
bool model_is_far(const v3dmodel& m, const v3dcamera& cam);
// The same for a model whose origin is at (x, y, z).
bool placement_is_far(float x, float y, float z, const v3dcamera& cam);

// Loads the identity model-view matrix and applies the camera: rotate angx about X, angy about Y,
// translate by minus the position. Every drawing in world space starts from this.
void apply_camera(const v3dcamera& cam);

// Loads the camera and the model's placement into the model-view matrix; enlarges by scale when
// it is greater than 1.
void apply_model_transform(const v3dmodel& m, const v3dcamera& cam, double scale);
// The same for a model placed at (x, y, z) with the angles angy, angx instead of its own placement.
void apply_model_transform(const v3dcamera& cam, float x, float y, float z, float angy, float angx, double scale);

// Draws every used quad of m; quad selquad (-1 for none) flashes with corner numbers.
void draw_model(const v3dmodel& m, const v3dcamera& cam, int selquad, double scale,
                fardrawing far = fardrawing::allowed);

// The same with m placed at (x, y, z) with the angles angy, angx instead of its own placement.
void draw_model_at(const v3dmodel& m, float x, float y, float z, float angy, float angx, const v3dcamera& cam,
                   int selquad, double scale, fardrawing far = fardrawing::allowed);

// Draws every used quad of m flashing, without corner numbers, always near.
void draw_model_selected(const v3dmodel& m, const v3dcamera& cam, double scale);
