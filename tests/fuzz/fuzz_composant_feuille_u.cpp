// Le fichier d'un composant, tel que l'utilisateur l'a enrichi ou retouché dans le
// catalogue, cliqué dans la couche d'un mur de la feuille des coefficients U, puis le bloc
// recalculé pour plusieurs épaisseurs tapées : rien ne plante ni ne convertit hors de
// portée, et le déphasage se lit en jours, heures et minutes, ou « Non déterminé ».

#include "fuzz_commun.h"

#include "components/catalogue_composants.h"
#include "core/fichiers.h"
#include "walls/banc_feuille_u.h"
#include "walls/calcul_coef_u.h"
#include "walls/port_feuille_u_parois.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

bool DéphasageLisible(const QString& texte)
{
    static const QRegularExpression forme(
        QStringLiteral("^Déphasage thermique de la paroi : (Non déterminé|([1-9][0-9]* j )?([1-9][0-9]* h )?([1-9][0-9]* mn)?)$"));
    return forme.match(texte).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    static QTemporaryDir temporaire;
    static const QString dossier = temporaire.filePath(QStringLiteral("Composants"));
    static const QString fichier = dossier + QStringLiteral("/Maçonnerie/Essais/Composant.txt");
    Exige(EnregistreFichier(fichier, Octets(données, taille)), "le fichier du composant s'écrit");

    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt); // couche 4, Rsi en 5, résultat en 6
    PortFeuilleUParois port(b.feuille, b.services);
    CatalogueComposants catalogue(dossier, port, b.messages);
    catalogue.Form_Load();
    int nœud = -1;
    for (int i = 0; i < catalogue.arbre().taille(); ++i)
        if (catalogue.arbre().chemin(i) == dossier + QStringLiteral("/Maçonnerie/Essais/Composant"))
            nœud = i;
    Exige(nœud >= 0, "le composant est dans l'arbre");
    b.clic(4, ColonneU::Composant);
    catalogue.TreeViewCtl_NodeClick(nœud);

    for (const char* épaisseur : {"0.10", "0.0005", "250"}) {
        b.feuille.fixeTexte(4, ColonneU::Épaisseur, QString::fromLatin1(épaisseur));
        b.clic(4, ColonneU::Épaisseur);
        CalculCoefUParoi(b.feuille, b.services);
        const QString déphasage = b.feuille.texte(6, ColonneU::Composant);
        Exige(!déphasage.startsWith(QStringLiteral("Déphasage")) || DéphasageLisible(déphasage),
              "le déphasage se lit en jours, heures et minutes, ou « Non déterminé »");
    }
    return 0;
}
