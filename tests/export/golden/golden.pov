// Persistence of Vision data file created with a demo of TAV: The Demo
#version 3.7;

#include "colors.inc"
#include "textures.inc"
#include "tav.inc"

/*
Every object kind
for every renderer
*/
global_settings { max_trace_level 5 assumed_gamma 1.0 }

background { color rgb <0.8, 0.8, 0.8> }
fog { color rgb <0.8, 0.8, 0.8> distance 100 }

camera 
{
   right     < 1, 0, 0   >
   up        < 0, 1, 0   >
   direction < 0, 0, 0.5 >
   location  < 0, 0, 0   >

   scale < 16.39, 12.293, 18.439 >
   rotate < 12.529, -2.4148e-06, 0 >
   translate < 0, 4, -18 >
}

#declare TAV_Mesh_1 =
mesh2
{
   vertex_vectors
   {
      5,
      < 6, 0, 6 >,
      < 8, 0, 6 >,
      < 7, 1.5, 7 >,
      < 8, 0, 8 >,
      < 6, 0, 8 >
   }
   face_indices
   {
      3,
      < 0, 1, 2 >,
      < 1, 3, 2 >,
      < 3, 4, 2 >
   }
}

#declare TAV_Mesh_2 =
mesh2
{
   vertex_vectors
   {
      11,
      < 4, 8, 10 >,
      < 6, 8, 10 >,
      < 5, 9.5, 10 >,
      < 0, 8, 10 >,
      < 1, 8, 10 >,
      < 2, 8, 10 >,
      < 3, 8, 10 >,
      < 4, 9, 10 >,
      < 12345, 8, 10 >,
      < 12345, 8, 10 >,
      < 12345, 8.5, 10 >
   }
   face_indices
   {
      1,
      < 0, 1, 2 >
   }
}

// Object type: Sphere
// Name: Ball
/*
The red ball
in the middle
*/
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 2.5, 2.5, 2.5 >
   rotate < 0, 0, 0 >
   translate < 0, 0, 0 >

   texture { shiny_red }
}

// Object type: Cylinder
// Name: Pillar
object
{
   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 open }

   scale < 0.5, 3, 0.5 >
   rotate < 0, 0, 10 >
   translate < -9, 0, 6 >

   texture { shiny_red }
}

// Object type: Box
// Name: Crate
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   matrix < 1.5, 0, 0, 0, 1, 0, 0.5, 0, 2, 6.5, -2, 6 >

   texture { shiny_red }
}

// Object type: Torus
// Name: Ring
object
{
   torus { 1.5, 0.4 }

   scale < 1, 1, 1 >
   rotate < 90, 0, 0 >
   translate < -5, 3, 8 >

   texture { shiny_red }
}

// Object type: Disc
// Name: Washer
object
{
   disc { < 0, 0, 0 >, < 0, 1, 0 >, 1.5, 0.5 }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < 8, 3, 9 >

   texture { shiny_red }
}

// Object type: Cone
// Name: Spike
object
{
   cone { < 0, 0, 0 >, 1, < 0, 1, 0 >, 0.25 open }

   scale < 1, 2, 1 >
   rotate < 0, 0, 0 >
   translate < -3, -3, 5 >

   texture { shiny_red }
}

// Object type: Cone
// Name: Drum
object
{
   cone { < 0, 0, 0 >, 1, < 0, 1, 0 >, 1.0005 open }

   scale < 1, 0.5, 1 >
   rotate < 0, 0, 0 >
   translate < 3, -3, 5 >

   texture { shiny_red }
}

// Object type: Paraboloid
// Name: Bowl
object
{
   intersection { quadric {<1,  0,  1>, <0,  0,  0>, <0, -1,  0>, 0 } plane { <0, 1, 0>, 1 } }

   scale < 1, 1, 1 >
   rotate < -180, 0, 0 >
   translate < -7, -1, 4 >

   texture { shiny_red }
}

// Object type: Polynomial
// Name: Quadric
object
{
   tav_unit_ball

   scale < 2, 2, 2 >
   rotate < 0, 0, 0 >
   translate < 6, 0.5, 4 >

   texture { shiny_red }
}

// Object type: Polygon3D
// Name: Pane
object
{
   polygon
   {
      5,
      < 0, 0, 12 >, < 2, 0, 12 >, < 2, 2, 12 >, < 0, 2, 12 >, < 0, 0, 12 >
   }
   texture { shiny_red }
}

// Object type: HeightField
// Name: Terrain
object
{
   height_field { tga "hf.tga" }

   scale < 4, 1, 4 >
   rotate < 0, 0, 0 >
   translate < -12, -4, 10 >

   texture { shiny_red }
}

// Object type: BiCubic Bezier Patch
// Name: Sheet
object
{
   bicubic_patch
   {
      type 1
      flatness 0.01
      u_steps 4
      v_steps 4
      < 9, -4, 10 >, < 10, -4, 10 >, < 11, -4, 10 >, < 12, -4, 10 >, 
      < 9, -4, 11 >, < 10, -2.5, 11 >, < 11, -2.5, 11 >, < 12, -4, 11 >, 
      < 9, -4, 12 >, < 10, -2.5, 12 >, < 11, -2.5, 12 >, < 12, -4, 12 >, 
      < 9, -4, 13 >, < 10, -4, 13 >, < 11, -4, 13 >, < 12, -4, 13 >
   }
   texture { shiny_red }
}

// Object type: Polyhedral
// Name: Tent
object
{
   TAV_Mesh_1
   texture { shiny_red }
}

// Object type: Custom object
// Name: Marker
object
{
   tav_marker
   texture { shiny_yellow }
}

// Object type: Composite
// Name: Pair
union
{

// Object type: Sphere
// Name: Inherits
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < -2, 4, 6 >

   texture { shiny_green }
}

// Object type: Box
// Name: Own
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < 2, 4, 6 >

   texture { shiny_blue }
}
}

// Object type: Difference
// Name: 'and not'
difference
{
// Object type: Box
// Name: Block
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   scale < 3, 2, 3 >
   rotate < 0, 0, 0 >
   translate < -1.5, -6, 7.5 >

   texture { chrome_metal }
}

// Object type: Union
// Name: 'or'
merge
{
// Object type: Sphere
// Name: Bore
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1.2, 1.2, 1.2 >
   rotate < 0, 0, 0 >
   translate < 0, -5, 9 >

   texture { chrome_metal }
}

// Object type: Cylinder
// Name: Shaft
object
{
   cylinder { < 0, 0, 0 >, < 0, 1, 0 >, 1 open }

   scale < 0.5, 4, 0.5 >
   rotate < 0, 0, 0 >
   translate < 0, -7, 9 >

   texture { chrome_metal }
}
}
}

// Object type: Intersection
// Name: 'and'
intersection
{

// Object type: Sphere
// Name: Lens A
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1.5, 1.5, 1.5 >
   rotate < 0, 0, 0 >
   translate < -10, 5, 8 >

   texture { shiny_red }
}

// Object type: Sphere
// Name: Lens B
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1.5, 1.5, 1.5 >
   rotate < 0, 0, 0 >
   translate < -9, 5, 8 >

   texture { shiny_red }
}
}

// Object type: Blob
// Name: Drops
object
{
   blob
   {
      threshold 0.6

// Object type: Sphere
// Name: Drop
      sphere
      {
         < 0, 0, 0 >, 2.1063, strength 1
         scale < 1, 1, 1 >
         rotate < 0, 0, 0 >
         translate < 12, 6, 12 >
         texture { shiny_red }
      }
   }
}

// Object type: Surface/Solid Difference
// Name: Clipped surface
object
{
// Object type: BiCubic Bezier Patch
// Name: Clipped sheet
object
{
   bicubic_patch
   {
      type 1
      flatness 0.05
      u_steps 4
      v_steps 4
      < 10, 6, 13 >, < 11, 6, 13 >, < 12, 6, 13 >, < 13, 6, 13 >, 
      < 10, 6, 14 >, < 11, 5, 14 >, < 12, 5, 14 >, < 13, 6, 14 >, 
      < 10, 6, 15 >, < 11, 5, 15 >, < 12, 5, 15 >, < 13, 6, 15 >, 
      < 10, 6, 16 >, < 11, 6, 16 >, < 12, 6, 16 >, < 13, 6, 16 >
   }
   texture { shiny_red }
}
   clipped_by
   {
      object
      {
// Object type: Sphere
// Name: Cutter
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < 11, 6, 14 >

}
         inverse
      }
   }
}

// Object type: Surface/Solid Intersection
// Name: Cropped surface
object
{
// Object type: HeightField
// Name: Cropped terrain
object
{
   height_field { tga "crop.tga" }

   scale < 3, 1, 3 >
   rotate < 0, 0, 0 >
   translate < -14, 6, 13 >

   texture { shiny_red }
}
   clipped_by
   {
// Object type: Box
// Name: Cropper
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   scale < 2, 2, 2 >
   rotate < 0, 0, 0 >
   translate < -14, 6, 13 >

}
   }
}

// Object type: OmniLight
// Name: Sun
light_source 
{
   < -10, 20, -20 >
   color rgb < 1, 1, 1 >
}

// Object type: OmniLight
// Name: Hidden lamp
light_source 
{
   < 12, 8, -6 >
   color rgb < 1, 0.784314, 0.501961 >
}

// Object type: SpotLight
// Name: Spot
light_source 
{
   < 0, 0, 0 >
   color rgb < 1, 1, 1 >
   spotlight
   point_at < 0, 0, 1 >
   radius 20
   falloff 30
}

// Object type: Line
// Name: Rod
// Wire objects are only exported to DXF, not POV, skipped.


// Object type: Arc
// Name: Bow
// Wire objects are only exported to DXF, not POV, skipped.


// Object type: Cubic Bezier Curve
// Name: Wave
// Wire objects are only exported to DXF, not POV, skipped.


// Object type: Composite
// Name: Lone
object
{
// Object type: Sphere
// Name: Left
object
{
   sphere { < 0, 0, 0 >, 1 }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < -6, 8, 10 >

   texture { shiny_blue }
}
}

// Object type: Composite
// Name: Nothing

// Object type: Union
// Name: 'or'

// Object type: Polyhedral
// Name: Sliver
// Degenerate triangles left out: 3
object
{
   TAV_Mesh_2
   texture { shiny_red }
}

// Object type: Polyhedral
// Name: Flat
// Degenerate triangles left out: 1

// Object type: Blob
// Name: Melt
union
{
   blob
   {
      threshold 0.5

// Object type: Sphere
// Name: Drop A
      sphere
      {
         < 0, 0, 0 >, 1.84776, strength 1
         scale < 1, 1, 1 >
         rotate < 0, 0, 0 >
         translate < 8, 8, 10 >
         texture { shiny_red }
      }

// Object type: Sphere
// Name: Drop B
      sphere
      {
         < 0, 0, 0 >, 1.84776, strength 1
         scale < 1, 0.5, 1 >
         rotate < 0, 0, 0 >
         translate < 9.5, 8, 10 >
         texture { shiny_red }
      }
   }

// Object type: Box
// Name: Beside
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   scale < 1, 1, 1 >
   rotate < 0, 0, 0 >
   translate < 11, 7.5, 10 >

   texture { shiny_red }
}
}

// Object type: Box
// Name: Turned
object
{
   box { < 0, 0, 0 >, < 1, 1, 1 > }

   scale < 3, 3, 3 >
   rotate < 0, 90, 0 >
   translate < -9, 8, 12 >

   texture { shiny_red }
}
