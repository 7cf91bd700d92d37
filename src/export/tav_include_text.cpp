// The text of share/pov/tav.inc, built in so that the program can install
// the file wherever it runs from. A test keeps the two equal.

#include "export/pov_support.h"

namespace tav {

std::string_view TavIncludeText() {
  return R"tavinc(// Named textures and shapes for scenes exported by TAV.
// New scenes include this file after colors.inc and textures.inc, so every
// name below can be given to an object as its texture (or, for the shapes,
// as the definition of a polynomial or custom object).

// The texture every new scene's world starts with.
#declare shiny_red = texture {
  pigment { color rgb <0.85, 0.08, 0.06> }
  finish { ambient 0.12 diffuse 0.75 phong 0.8 phong_size 60 }
}

#declare shiny_green = texture {
  pigment { color rgb <0.1, 0.7, 0.15> }
  finish { ambient 0.12 diffuse 0.75 phong 0.8 phong_size 60 }
}

#declare shiny_blue = texture {
  pigment { color rgb <0.1, 0.25, 0.85> }
  finish { ambient 0.12 diffuse 0.75 phong 0.8 phong_size 60 }
}

#declare shiny_yellow = texture {
  pigment { color rgb <0.9, 0.8, 0.1> }
  finish { ambient 0.12 diffuse 0.75 phong 0.8 phong_size 60 }
}

#declare shiny_white = texture {
  pigment { color rgb <0.95, 0.95, 0.95> }
  finish { ambient 0.12 diffuse 0.75 phong 0.8 phong_size 60 }
}

#declare matte_red = texture {
  pigment { color rgb <0.7, 0.1, 0.08> }
  finish { ambient 0.15 diffuse 0.8 }
}

#declare matte_grey = texture {
  pigment { color rgb <0.5, 0.5, 0.5> }
  finish { ambient 0.15 diffuse 0.8 }
}

#declare matte_white = texture {
  pigment { color rgb <0.9, 0.9, 0.9> }
  finish { ambient 0.15 diffuse 0.8 }
}

#declare matte_black = texture {
  pigment { color rgb <0.05, 0.05, 0.05> }
  finish { ambient 0.1 diffuse 0.6 }
}

#declare chrome_metal = texture {
  pigment { color rgb <0.75, 0.75, 0.78> }
  finish { ambient 0.05 diffuse 0.3 reflection 0.6 phong 1 phong_size 120 metallic }
}

#declare polished_brass = texture {
  pigment { color rgb <0.78, 0.6, 0.25> }
  finish { ambient 0.08 diffuse 0.5 reflection 0.35 phong 0.9 phong_size 80 metallic }
}

#declare clear_glass = texture {
  pigment { color rgbf <0.95, 0.98, 1.0, 0.9> }
  finish { ambient 0.02 diffuse 0.05 reflection 0.1 phong 1 phong_size 200 }
}

#declare checker_floor = texture {
  pigment { checker color rgb <0.9, 0.9, 0.9> color rgb <0.15, 0.15, 0.2> }
  finish { ambient 0.15 diffuse 0.75 }
}

#declare light_wood = texture {
  pigment {
    wood turbulence 0.05
    color_map { [0.0 color rgb <0.85, 0.65, 0.4>] [1.0 color rgb <0.6, 0.4, 0.2>] }
    scale 0.1
  }
  finish { ambient 0.15 diffuse 0.7 phong 0.3 }
}

// A ball filling the unit cube, as a polynomial (quadric) definition:
// x^2 + y^2 + z^2 - x - y - z + 0.5 = 0.
#declare tav_unit_ball = quadric { <1, 1, 1>, <0, 0, 0>, <-1, -1, -1>, 0.5 }

// A small marker at the origin, as a custom object definition.
#declare tav_marker = union {
  sphere { <0, 0.6, 0>, 0.3 }
  cone { <0, 0, 0>, 0, <0, 0.45, 0>, 0.25 }
}
)tavinc";
}

} // namespace tav
