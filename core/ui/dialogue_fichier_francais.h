#pragma once
// La boîte de dialogue des fichiers en français, quelle que soit la langue du système.
// C'est toujours celle de Qt, jamais celle du bureau : la boîte du bureau (portail de
// GNOME, de KDE) suit la langue du système, non celle de la suite. Le modèle des fichiers
// de Qt écrit tailles et dates dans la langue du système (« 4.88 KiB », « 14 Dec ») :
// sa vue détaillée les montre ici en français. Ses colonnes, que Qt taille sur des
// exemples anglais, prennent la largeur de leur titre et de leurs textes, la liste des
// raccourcis celle de ses noms, et la boîte s'élargit pour les montrer entiers. La colonne
// des noms prend toute la place libre de la vue ; un nom encore trop long, coupé en son
// milieu, se lit entier en infobulle.

#include <QDateTime>
#include <QString>

class QFileDialog;

// Prépare la boîte avant qu'elle ne s'ouvre.
void PrépareDialogueFichier(QFileDialog& boîte);

// La taille d'un fichier dans la vue détaillée : « 1 octet », « 1 023 octets »,
// « 4,88 Kio ».
QString TailleFichierFrançaise(qint64 octets);

// La date de modification d'un fichier dans la vue détaillée : « 14 déc. 2024 14:02 ».
QString DateFichierFrançaise(const QDateTime& date);
