#pragma once
// Démarrage des programmes frères de la suite (« Kalvent », « Pluvane »…) : un programme
// du dossier programme, pris par son nom (sans « .exe »), démarré détaché, sans attendre
// sa fin. Un programme absent ou qui ne démarre pas donne un message en français, jamais
// le silence.
//
// Le démarrage effectif passe par un `LanceurProcessus` : le programme donne
// `LanceurDétaché` (QProcess::startDetached), les tests un lanceur qui note la demande
// sans rien démarrer.

#include <QString>
#include <QStringList>

class LanceurProcessus {
public:
    virtual ~LanceurProcessus() = default;
    // Démarre `programme` (chemin absolu) avec ses arguments, dans `dossierTravail`,
    // sans attendre. Faux quand il n'a pas démarré.
    virtual bool démarre(const QString& programme, const QStringList& arguments,
                         const QString& dossierTravail) = 0;
};

// Le lanceur du programme : QProcess::startDetached.
class LanceurDétaché : public LanceurProcessus {
public:
    bool démarre(const QString& programme, const QStringList& arguments,
                 const QString& dossierTravail) override;
};

// Chemin du programme frère `nom` dans le dossier programme ; vide quand le nom n'est pas
// un simple nom de fichier.
QString CheminProgrammeFrère(const QString& nom);

// Démarre le programme frère `nom` du dossier programme, le dossier programme comme
// dossier de travail. Faux, avec un message en français dans `erreur`, quand le
// programme manque (ou n'est pas exécutable) ou qu'il n'a pas démarré.
bool DémarreProgrammeFrère(const QString& nom, LanceurProcessus& lanceur, QString* erreur = nullptr,
                           const QStringList& arguments = {});
