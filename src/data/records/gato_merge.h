#pragma once
// One cat on the merge board: its level and the slot it stands on.

namespace lf {

struct GatoMerge {
  int NumeroGato = 0;
  int PosicionGato = 0;

  GatoMerge() = default;
  GatoMerge(int numeroGato, int posicionGato) : NumeroGato(numeroGato), PosicionGato(posicionGato) {}

  friend bool operator==(const GatoMerge&, const GatoMerge&) = default;
};

}  // namespace lf
