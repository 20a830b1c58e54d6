#pragma once
// Ce que la vérification de condensation reçoit de la feuille des coefficients U : sa
// grille, sa ligne en cours, son bloc en cours (qu'elle repose), ses deux couleurs et le
// drapeau de sa liste déroulante.

#include "condensation/verification_condensation.h"

class FeuilleU;

FeuilleCondensation FeuillePourCondensation(FeuilleU& feuille);
