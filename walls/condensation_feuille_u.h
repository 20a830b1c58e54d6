#pragma once
// Ce que la vérification de condensation reçoit de la feuille des coefficients U : sa
// grille, sa ligne en cours, son bloc en cours (qu'elle repose), ses deux couleurs et le
// drapeau de sa liste déroulante ; avec l'altitude du site de l'étude (m, 0 sans site),
// que la feuille tient de ses passages.

#include "condensation/verification_condensation.h"

class FeuilleU;

FeuilleCondensation FeuillePourCondensation(FeuilleU& feuille, qint16 altitudeSite = 0);
