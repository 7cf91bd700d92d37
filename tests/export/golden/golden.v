// Vivid data file created with a demo of TAV: The Demo

#include "\ray\vivid\include\colors.col" 

/*
Every object kind
for every renderer
*/
// Object type: Sphere
// Name: Ball
/*
The red ball
in the middle
*/
// Object type: Cylinder
// Name: Pillar
// Object type: Box
// Name: Crate
// Object type: Torus
// Name: Ring
// Object type: Disc
// Name: Washer
// Object type: Cone
// Name: Spike
// Object type: Cone
// Name: Drum
// Object type: Paraboloid
// Name: Bowl
// Object type: Polynomial
// Name: Quadric
// Object type: Polygon3D
// Name: Pane
// Object type: HeightField
// Name: Terrain
// Object type: BiCubic Bezier Patch
// Name: Sheet
// Object type: Polyhedral
// Name: Tent
// Object type: Custom object
// Name: Marker
// Object type: Composite
// Name: Pair
// Object type: Difference
// Name: 'and not'
// Object type: Intersection
// Name: 'and'
// Object type: Blob
// Name: Drops
// Object type: Surface/Solid Difference
// Name: Clipped surface
// Object type: Surface/Solid Intersection
// Name: Cropped surface
// Object type: Line
// Name: Rod
// Wire objects are only exported to DXF, not Vivid, skipped.


// Object type: Arc
// Name: Bow
// Wire objects are only exported to DXF, not Vivid, skipped.


// Object type: Cubic Bezier Curve
// Name: Wave
// Wire objects are only exported to DXF, not Vivid, skipped.


// Object type: Composite
// Name: Lone
// Object type: Composite
// Name: Nothing
// Object type: Polyhedral
// Name: Sliver
// Object type: Polyhedral
// Name: Flat
// Object type: Blob
// Name: Melt
// Object type: Box
// Name: Turned