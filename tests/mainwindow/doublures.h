#pragma once
// Doublures des tests : des commandes du fichier de dessin qui rendent l'issue choisie
// par le test et notent les appels, et des fenêtres annexes qui notent ce qui a été
// montré.

#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fenetres_annexes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FichierEssai : public CommandesFichierDessin {
public:
    IssueEnregistrement issueEnregistrement = IssueEnregistrement::Enregistré;
    IssueChargement issueChargement = IssueChargement::Chargé;
    int enregistrements = 0;
    int enregistrementsSous = 0;
    int chargements = 0;
    int sauvegardesAutomatiques = 0;
    QStringList ouvertures;
    // Ce que fait un chargement réussi à l'étude (facultatif).
    std::function<void()> quandCharge;

    IssueEnregistrement Enregistre(bool sous) override
    {
        ++(sous ? enregistrementsSous : enregistrements);
        return issueEnregistrement;
    }
    IssueChargement Charge() override
    {
        ++chargements;
        if (issueChargement == IssueChargement::Chargé && quandCharge)
            quandCharge();
        return issueChargement;
    }
    void OuvreSuiteDoubleClic(const QString& nom) override { ouvertures << nom; }
    void SauvegardeAutomatique() override { ++sauvegardesAutomatiques; }
    void ExportationDideveraviva() override { ++exportations; }
    int exportations = 0;
};

class AnnexesEssai : public FenêtresAnnexes {
public:
    bool nePlusAfficher = false;
    int accueils = 0;
    int paramétrages = 0;
    int rosesDesVents = 0;
    QStringList fermetures;
    std::function<void()> pendantParamétrage;

    bool montreAccueil() override
    {
        ++accueils;
        return nePlusAfficher;
    }
    void montreParamétrage() override
    {
        ++paramétrages;
        if (pendantParamétrage)
            pendantParamétrage();
    }
    void fermeDialoguesAvantParamétrage() override { fermetures << QStringLiteral("avant"); }
    void fermeDialogueParois() override { fermetures << QStringLiteral("parois"); }
    void créeRoseDesVents() override { ++rosesDesVents; }
};
