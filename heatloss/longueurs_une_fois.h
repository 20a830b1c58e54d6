#pragma once
// Une longueur de côté ne compte qu'une fois dans la perte d'une pièce, et ce qui n'y compte
// pas se lit sur sa feuille, ligne par ligne, au côté où il est, avec sa longueur :
//
// - un mur tracé sur un autre le long d'un côté (deux fois la même façade, une cloison
//   tracée sur un mur) : le premier tracé compte, l'autre non sur ce qu'ils partagent
//   (`MurSurUnMur`, core/parois_pieces.h) ;
// - deux pièces tracées l'une sur l'autre le long d'un mur : celle qui est tracée dans
//   l'autre (un placard dans la chambre, une buanderie dans le coin du garage) le compte là
//   où elle le longe, quel que soit l'ordre du tracé ; sinon la première tracée ; l'autre non
//   sur ce qu'elles partagent (`PièceSurPièce`) ;
// - une partie de côté sans mur (core/compte_cotes.h) : hors de tout mur, ou le long d'une
//   autre pièce sans mur entre elles.
//
// Les deux premiers se disent aussi dans la boîte des pertes, avec ce qu'il faut faire ; une
// partie de côté sans mur s'y dit comme les textes de heatloss/cotes_pres_des_murs.h le
// disent.
//
// De même, une aire de sol ne compte qu'une fois : deux pièces dont les intérieurs se
// recouvrent (un placard tracé dans la chambre sans cloisons, une pièce tracée à moitié sur
// une autre) ne comptent qu'une fois leur aire commune, son sol, son plafond et son air. Une
// pièce tracée dans une autre en est une part : elle garde son aire, l'autre la perd ; sinon
// la première tracée la garde. Emboîtées (une réserve dans la buanderie, dans le garage),
// chacune n'a affaire qu'à la plus proche : le garage perd l'aire de la buanderie, qui tient
// celle de la réserve, et rien de plus. La ligne se lit sur la feuille de l'une et de l'autre, et
// l'avertissement, une fois, dans la boîte des pertes.

#include <QList>
#include <QString>
#include <QStringList>

namespace TextesPertes {

// « Mur n° 14 » (un mur extérieur), « Cloison n° 7 ».
QString LaParoiEnTête(bool extérieur, int mur);

// Un mur tracé sur un autre, chacun de son genre (`extérieur` : un mur extérieur, sinon une
// cloison).
struct ParoiNommée {
    bool extérieur = true;
    int numéro = 0;
};
// La ligne du mur `mur` tracé sur le mur `sous` sur `longueur` (« 10.00 ») : « Mur n° 14 sur le
// mur n° 3 sur 10.00 m : compté une fois, pour le mur n° 3 ».
QString LigneMurSurUnMur(ParoiNommée mur, ParoiNommée sous, const QString& longueur);
// L'avertissement : dans la pièce `nom`, le mur `mur` (de `longueurMur`) est tracé sur le mur
// `sous` sur `longueur` ; ce qui compte, et comment n'en garder qu'un.
QString MurSurUnMur(const QString& nom, ParoiNommée mur, const QString& longueurMur, ParoiNommée sous,
                    const QString& longueur);

// La ligne, dans la pièce tracée sur une autre, du mur `mur` sur `longueur` que la pièce
// `autre` (tracée avant) compte déjà : « Cloison n° 7 : 0.50 m sous la pièce « Séjour »
// aussi, comptés une fois, pour elle ».
QString LignePièceSurPièce(bool extérieur, int mur, const QString& longueur, const QString& autre);
// Un mur le long duquel deux pièces sont tracées l'une sur l'autre, et ce qu'elles en
// partagent (« 2.00 »).
struct MurPartagé {
    bool extérieur = true;
    int numéro = 0;
    QString longueur;
};
// L'avertissement, dans l'une et l'autre pièce : `seconde` est tracée sur `première` le long
// des murs `murs` ; ce qui compte, et comment corriger le contour.
QString PiècesLUneSurLAutre(const QString& première, const QString& seconde, const QList<MurPartagé>& murs);

// Deux pièces dont les intérieurs se recouvrent : `dessus` est tracée sur `dessous` (dans elle
// quand `dedans`), sur `aire` m² (« 1.80 ») ; `garde` est celle des deux qui compte ce sol, ce
// plafond et cet air. La ligne, la même sur la feuille de l'une et de l'autre : « La pièce
// « Placard » est tracée sur la pièce « Chambre » sur 1.80 m² : ce sol, ce plafond et cet air
// comptés une fois, pour la pièce « Placard » ».
struct SolCommun {
    QString dessus, dessous, aire, garde;
    bool dedans = false;
};
QString LigneSolCommun(const SolCommun& sol);
// L'avertissement : ce qui ne compte qu'une fois, dans laquelle, et comment corriger le contour.
QString PiècesSurLeMêmeSol(const SolCommun& sol);

// La ligne d'une partie de côté sans mur : `côté` comme `NomDuCôté` le nomme (« le côté n° 3
// (15.00 m, en bas) »), `longueur` ce qui est sans mur (« 4.00 ») ; `leLongDe` les pièces le
// long desquelles il est, sans mur entre elles (« la pièce « Séjour » »), aucune quand il est
// hors de tout.
QString LigneCôtéSansMur(const QString& côté, const QString& longueur, const QStringList& leLongDe = {});

// Les lignes de la feuille écrites par ces textes.
bool EstLigneMurSurUnMur(const QString& désignation);
bool EstLignePièceSurPièce(const QString& désignation);
bool EstLigneCôtéSansMur(const QString& désignation);
bool EstLigneSolCommun(const QString& désignation);

} // namespace TextesPertes
