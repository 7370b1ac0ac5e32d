#include <iostream>
#include <string>
#include <vector>

#include "analyser.h"

int main(int argc, char** argv) {
  return analyser::RunAnalyser(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
