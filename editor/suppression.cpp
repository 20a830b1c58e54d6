#include "editor/suppression.h"

#include "core/etude.h"
#include "mainwindow/fenetre_principale.h"

bool SupprimeObjet(FenêtrePrincipale& fenêtre, int z)
{
    ModèlePlan& plan = fenêtre.étude.plan;
    if (!plan.supprime(z).réussi())
        return false;
    fenêtre.état.LabelMessage = QString::number(plan.IndiceObjetEnCours()) + QStringLiteral(" : ")
                                + AidesFenetre::Repos();
    if (fenêtre.Redessine)
        fenêtre.Redessine();
    fenêtre.ArrêteCommande();
    plan.ObjetSélectionné = 0;
    return true;
}
