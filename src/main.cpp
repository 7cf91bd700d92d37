#include "app/ui/application.h"

int main(int argc, char **argv) { return tav::RunApplication(argc, argv); }
