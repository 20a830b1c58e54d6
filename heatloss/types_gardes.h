#pragma once
// Les types (parois, fenêtres et portes, planchers, plafonds) que les listes du projet
// viennent de perdre, la bibliothèque du projet rendue sans eux, et ce qui dans le plan les
// prend encore : les murs qui les nomment dans une de leurs parties ou parmi leurs baies
// comptées, les pièces dont le plancher ou le plafond les nomme. Ceux-là les gardent, par leur
// nom, et leurs pertes les comptent toujours (le recueil du projet les tient) ; la personne
// l'apprend par un message qui les nomme.

#include <QString>
#include <QStringList>

class ModèlePlan;
struct ParoisDuProjet;

// Les textes que les listes des dialogues offrent : types de parois, planchers, plafonds, et
// types de baies de la grille des baies.
QStringList TextesDesListes(const ParoisDuProjet& parois);

// Le message qui nomme, pour chaque type `retirés` que le plan prend encore, les murs et les
// pièces qui le gardent ; vide quand le plan n'en prend aucun.
QString MessageTypesGardés(const ModèlePlan& plan, const QStringList& retirés);
