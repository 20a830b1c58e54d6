#pragma once
// Ce qu'une impression porte de l'étude : le nom de l'étude et la date en tête de la page, et
// le fichier PDF proposé, nommé d'après l'étude, à côté de son dessin. Deux études imprimées
// ne se proposent jamais le même fichier, et une impression ne propose jamais un fichier qui
// existe déjà.

#include <QDate>
#include <QString>

struct ÉtudeImprimée {
    // Le nom du dessin sans son extension ; vide tant que l'étude n'est pas enregistrée.
    QString nom;
    // Le dossier du dessin ; vide tant que l'étude n'est pas enregistrée.
    QString dossier;
    QDate date;
};

// L'étude du dessin `cheminDessin` (vide : pas encore enregistré), imprimée le `date`.
ÉtudeImprimée ÉtudeDuDessin(const QString& cheminDessin, const QDate& date);

// La ligne en tête de chaque page : « Étude « Maison Dupont », imprimée le 17/12/2026 » ;
// « Étude non enregistrée, imprimée le 17/12/2026 ».
QString EnTêteImpression(const ÉtudeImprimée& étude);

// Le nom du document imprimé (« Maison Dupont - Plan ») : celui du fichier proposé, sans
// son extension.
QString NomDocumentImprimé(const ÉtudeImprimée& étude, const QString& document);

// Le fichier PDF proposé pour imprimer `document` (« Plan », « Rose des vents ») :
// « <dossier du dessin>/<nom> - <document>.pdf », dans `dossierParDéfaut` pour une étude pas
// encore enregistrée (« Dessin - <document>.pdf ») ; s'il existe déjà, le premier nom libre
// suivi de « (2) », « (3) »…
QString FichierPdfProposé(const ÉtudeImprimée& étude, const QString& document, const QString& dossierParDéfaut);
