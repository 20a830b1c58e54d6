#pragma once
// Listes de coordonnées d'une « PolyLine » : un nombre par segment, chacun suivi de « $ »,
// en unités du plan. Les quatre listes d'un objet (début x, début y, fin x, fin y) ont
// toujours le même nombre d'entrées ; pour une « Surface », ce nombre est celui des côtés.
//
// L'écriture met toujours « . » comme séparateur décimal ; la lecture accepte « . » et
// « , », de sorte qu'un dessin écrit sur une machine réglée avec la virgule se relit
// partout avec les mêmes valeurs.

#include <QChar>
#include <QList>
#include <QString>

inline constexpr QChar FinEntréeCoordonnée{u'$'};

// Écrit une liste : chaque nombre (15 chiffres significatifs, « . » décimal) suivi de « $ ».
QString ÉcritListeCoordonnées(const QList<double>& valeurs);

// Ajoute une entrée au bout d'une liste.
void AjouteCoordonnée(QString& liste, double valeur);

// Lit une liste : une valeur par entrée terminée par « $ » (un reste sans « $ » final est
// ignoré) ; une entrée qui n'est pas un nombre vaut 0.
QList<double> LitListeCoordonnées(const QString& liste);

// Les entrées de tête qui sont des nombres finis, tout le texte de l'entrée (« . » ou
// « , » décimal) : la lecture s'arrête à la première entrée vide ou qui n'est pas un
// nombre ; un reste sans « $ » final est ignoré. Ce qu'on peut tracer d'une liste.
QList<double> EntréesNumériques(const QString& liste);

// Nombre d'entrées (de « $ ») d'une liste.
int NombreEntrées(const QString& liste);

// Entrée i (à partir de 1) d'une liste ; 0 quand elle n'existe pas.
double EntréeCoordonnée(const QString& liste, int i);
