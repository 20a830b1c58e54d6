#pragma once
// Doublures des tests : des commandes du fichier de dessin qui rendent l'issue choisie
// par le test et notent les appels, et des fenêtres annexes qui notent ce qui a été
// montré.

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fenetres_annexes.h"
#include "core/demande.h"
#include "core/processus.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin_branche.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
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

    // Ce qui se passe pendant que la fenêtre d'accueil est ouverte (facultatif).
    std::function<void()> pendantAccueil;

    bool montreAccueil() override
    {
        ++accueils;
        if (pendantAccueil)
            pendantAccueil();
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

// La fenêtre principale sans écran, branchée sur les doublures ci-dessus.
struct ProgrammeEssai {
    Etude étude;
    MessagesScriptés messages;
    FichierEssai fichier;
    AnnexesEssai annexes;
    FenêtrePrincipale fenêtre{étude, messages};
    ProgrammeEssai()
    {
        fenêtre.brancheFichier(&fichier);
        fenêtre.brancheAnnexes(&annexes);
    }
};

// Indices des boutons actifs de la barre.
inline QList<int> BoutonsActifs(const DrapeauxBarre& boutons)
{
    QList<int> r;
    for (int i = 0; i < 32; ++i)
        if (boutons.parIndice()[std::size_t(i)])
            r << i;
    return r;
}

// Termine un mur extérieur de (0, 0) à (longueur, 0) : le dessin change.
inline void DessineUnMur(ModèlePlan& plan, double longueur = 100)
{
    const int k = plan.IndiceObjetEnCours();
    plan.ObjetX1[k] = 0;
    plan.ObjetY1[k] = 0;
    plan.ObjetX2[k] = longueur;
    plan.ObjetY2[k] = 0;
    plan.ObjetPrimitive[k] = QStringLiteral("Line");
    plan.ObjetType[k] = QStringLiteral("Mur Extérieur");
    plan.ObjetFamille[k] = QStringLiteral("Mur");
    plan.ObjetCouleur[k] = 9498256;
    plan.ObjetEpaisseur[k] = 4;
    ASSERT_TRUE(plan.RedimensionneVariables());
}

// Les vraies commandes du fichier de dessin, branchées sur la fenêtre principale le temps
// de l'essai : ses dialogues de fichier répondent comme l'essai le prévoit (ou ce sont les
// vrais dialogues donnés), aucun programme voisin ne démarre.
class FichierDessinEssai {
public:
    explicit FichierDessinEssai(FenêtrePrincipale& fenêtre) : FichierDessinEssai(fenêtre, dialogues) {}
    FichierDessinEssai(FenêtrePrincipale& fenêtre, DemandeFichier& demande)
        : m_fenêtre(fenêtre), m_fichier(fenêtre, demande, m_lanceur)
    {
        m_fenêtre.brancheFichier(&m_fichier);
    }
    ~FichierDessinEssai() { m_fenêtre.brancheFichier(nullptr); }
    FichierDessinEssai(const FichierDessinEssai&) = delete;
    FichierDessinEssai& operator=(const FichierDessinEssai&) = delete;

    DemandeScriptée<QString, DialogueFichier> dialogues;

private:
    struct LanceurMuet : LanceurProcessus {
        bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
    };
    FenêtrePrincipale& m_fenêtre;
    LanceurMuet m_lanceur;
    FichierDessinBranche m_fichier;
};
