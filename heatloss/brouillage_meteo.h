#pragma once
// Brouillage des fichiers météo « <commune>.met ».
//
// Les fichiers du dossier « Météo » ne sont pas gardés en clair. Chaque octet est
// transformé à sa place, la longueur ne change pas :
//
//     brouillé[i] = clair[i] XOR clé(i)      (i compté depuis 0)
//     clé(i)      = (M[i mod 8] + 37 × i) mod 256
//
// où M sont les huit octets ASCII du mot « Ombrelis » (4F 6D 62 72 65 6C 69 73). La clé
// est refaite par le programme à chaque lecture. Le OU exclusif étant sa propre
// réciproque, la même opération brouille et débrouille : l'outil qui prépare les
// fichiers (tools/) et le programme qui les lit emploient cette seule fonction.
// Exemple : les octets clairs 00 00 00 donnent 4F 92 AC.

#include <QByteArray>

// Octets brouillés à partir des octets clairs.
QByteArray BrouilleMétéo(const QByteArray& clair);
// Octets clairs à partir des octets brouillés (la même transformation).
QByteArray DébrouilleMétéo(const QByteArray& brouillé);
