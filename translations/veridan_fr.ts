<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>Aucun périphérique audio</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>Aucun périphérique audio détecté !</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>Choisir l'entrée audio</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Détection optique des contours</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Lecture/Pause [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Enregistrer l'audio [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>Enregistrer une vidéo [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>Accéléré</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>Enregistrer les images moyennées [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Capturer une image [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Enregistrer une copie [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Enregistrer l'image [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Commande de la caméra</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Sélectionner la caméra</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>Aucune caméra Veridan détectée !!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Distance de travail</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>La valeur par défaut est 230mm. Consultez l'aide pour plus d'informations !</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Objectif macro</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Changer d'objectif</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Aucun objectif</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Lentille +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Lentille +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lentille +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lentille +5</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l'écran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La taille d'écran par défaut est de 24 pouces. Consultez l'aide pour plus d'informations !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optique</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activer/désactiver l'autofocus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Augmenter la mise au point</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Diminuer la mise au point</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Diminuer le zoom</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Augmenter le zoom</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Fermer le diaphragme</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Ouvrir le diaphragme</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>Régler BB</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Miroir H</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Miroir V</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>Activer/désactiver le mode infrarouge</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>Mode NIR</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>Réinitialiser l'objectif</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>Lum. auto</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Luminosité auto</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Activer/désactiver la luminosité auto</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Expo.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Diminuer l'exposition</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Augmenter l'exposition</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Diminuer l'obturateur</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Augmenter l'obturateur</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Diminuer le gain</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Augmenter le gain</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Diminuer le contraste</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>Diminuer la clarté</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>Augmenter la clarté</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>N° de préréglage</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>Diminuer le n° de préréglage</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>Augmenter le n° de préréglage</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 1 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 2 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 3 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 4 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 5 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 6 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 7 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 8 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 9 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 10 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 11 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 12 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 13 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 14 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 15 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 16 pour l'empilement de mise au point</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Masquer les commandes de la caméra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Déconnecter la caméra</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>S</source>
        <comment>shortcut key</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>A</source>
        <comment>shortcut key</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+3 Lens</source>
        <translation>Lentille +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lentille +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Lentille +10</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>Lentille +28</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>Lentille +56</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>Verrouillé : les commandes de la caméra sont protégées par un mot de passe</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Comptage d'objets par couleur</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>Plage du canal H : 0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>Plage du canal S : 0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>Plage du canal V : 0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>Surface des blobs (valeur plus élevée pour les grands objets) : 0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>Surface minimale des objets pris en compte : 0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Charger les paramètres</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>Surface des blobs (valeur plus élevée pour les grands objets) : %1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>Surface minimale des objets pris en compte : %1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>Plage du canal H : %1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>Plage du canal S : %1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>Plage du canal V : %1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>Impossible d'enregistrer les paramètres dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>Impossible d'ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>Fichier XML non valide. Seuls les fichiers XML créés avec « Enregistrer les paramètres » peuvent être chargés.</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l'image</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Réglage vidéo</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>Cliquez sur un préréglage utilisateur pour enregistrer les paramètres !</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>Les paramètres sont enregistrés dans le préréglage utilisateur !</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>Les paramètres ne peuvent être enregistrés que dans les préréglages utilisateur !</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>Expo.</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Définir le mot de passe des commandes de la caméra :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>Afficher l'arrière-plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>La base de données est ouverte en lecture seule : son dossier n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>L'examen en cours est signé,
 l'image ne sera donc pas enregistrée dans la base de données.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L'examen en cours est signé,
 il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>L'image n'a pas pu être lue ; son commentaire n'a pas été modifié.</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>Le commentaire n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>L'image ne peut pas être ajoutée au rapport car elle n'a pas été enregistrée dans Tessal
Enregistrez l'image avec Tessal, puis insérez-la dans le rapport</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>Le nouvel examen a déjà été ajouté</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Impossible de supprimer le dernier examen</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Supprimer l'examen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Voulez-vous vraiment supprimer l'examen en cours</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>définitivement ?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>L'examen n'a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exporter sous</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exporter Excel sous</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Erreur d'exportation !</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>Échec de l'exportation de la feuille Excel ! Fermez d'abord le fichier Excel, puis réessayez !</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Données capillaires VERIDAN</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>Impossible de mettre à jour les données avec des fichiers renommés !</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Nom en capitales :</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>Le document actuel contient les notes

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>Taille de la grille : 1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>Un autre programme bloque le fichier de la base de données. Fermez cet autre programme, puis réessayez.</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>Le dossier de base de données %1 est introuvable.
La liste des bases de données recommence avec %2 dans %3.</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>Le nom de la base de données ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>Le nom de la base de données ne peut pas commencer par un espace !</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>Le nom de la base de données ne peut contenir ni '/', ni '\', ni '..', ni caractères de contrôle !</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Impossible d'établir une connexion à la base de données.
Cliquez sur Annuler pour quitter.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Impossible d'ouvrir la base de données</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>Dossier de la base de données introuvable</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>Aucune base de données active n'est sélectionnée.</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>Aucun dossier n'est défini pour cette base de données.</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>Le dossier de la base de données n'existe pas. S'il se trouve sur un disque externe ou un serveur, connectez-le et réessayez.</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>Le dossier de la base de données n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>Le fichier de base de données %1 est vide (0 octet) : il est endommagé. Il est laissé tel quel ; restaurez-le à partir d'une copie du dossier « backup » situé à côté.</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>La clé de base de données de %1 n'ouvre pas ce fichier, ou le fichier n'est pas une base de données (%2).</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>La base de données a été écrite par une version plus récente de VERIDAN (schéma %1). Cette version lit le schéma %2 et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>Impossible de préparer les tables de la base de données : %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>N° d'identification</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>La connexion à la base de données a été perdue (« Error opening database »). Elle sera rétablie automatiquement dès que le problème de connexion sera résolu.

 Solutions possibles :
1. Si la base de données se trouve sur un disque externe, reconnectez le disque à l'ordinateur et cliquez sur OK.
2. Si la base de données se trouve sur un serveur, vérifiez la connexion réseau au serveur et cliquez sur OK une fois le problème résolu.
3. Si aucune de ces solutions ne résout le problème, contactez l'assistance Veridan.</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>Erreur de base de données VERIDAN</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>Le dossier de bases de données %1 n’est pas accessible en écriture : la base de données %2 ne peut pas y être modifiée.
Ouvrez-la en lecture seule (rien ne peut être ajouté ni modifié) ou choisissez un dossier accessible en écriture : la base de données y sera copiée et utilisée depuis ce dossier.</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>Le dossier de bases de données %1 n’est pas accessible en écriture : la base de données %2 ne peut pas y être créée.
Choisissez pour elle un dossier accessible en écriture.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>Le dossier %1 n’est pas non plus accessible en écriture ; la base de données %2 n’est pas ouverte.</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>Impossible de copier la base de données</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>La base de données %1 n’a pas pu être copiée vers %2 : %3. Elle n’est pas ouverte.</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>La base de données %1 a le schéma %2 ; cette version lit le schéma %3 et ne peut pas modifier le fichier dans un dossier non accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>Exporter la feuille Excel</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>Les données capillaires sont transférées automatiquement dans ce tableau dès l'enregistrement de l'image [F10] ! </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tableau d'examen des aspects capillaroscopiques</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>Exporter les données vers un fichier CSV/Excel</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>Exporter les données vers une feuille Excel existante</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Données capillaires VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>Voulez-vous remplacer le tableau d'examen des aspects capillaroscopiques par les nouvelles données de l'image actuelle ?</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Erreur d'exportation !</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Échec de l'exportation de la feuille Excel ! Excel n'est probablement pas installé !
 Voulez-vous exporter au format CSV ?</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Sélectionner une feuille Excel existante</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>Échec de l'exportation de la feuille Excel ! Excel n'est probablement pas installé !</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exporter Excel sous</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Échec de l'exportation de la feuille Excel ! Impossible d'écrire tant que la feuille Excel est ouverte !</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Échec de l'exportation de la feuille CSV !</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>Modifier le patient</translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation>Doigt R5</translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation>Doigt R4</translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation>Doigt R3</translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation>Doigt R2</translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation>Doigt L2</translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation>Doigt L3</translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation>Doigt L4</translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation>Doigt L5</translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation>Position Zaruzave A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Position Zaruzave B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Position Zaruzave C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Position Zaruzave D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>Examen : </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exporter le répertoire du dossier</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>L'exportation d'un examen peut prendre plusieurs minutes.
Nombre de fichiers à écrire : </translation>
    </message>
    <message>
        <source> files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Aucun fichier à exporter</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>Exporter les images avec une grille de 1 mm</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>Exporter le dossier</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Le dossier a été exporté vers l'emplacement actuel : </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>Fichiers non copiés : %1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>Exportation du dossier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>L’exportation a été annulée ; aucun de ses fichiers n’a été conservé.</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>Nom de la base de données :</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>N° d'identification :</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 n'est pas une date valide. Veuillez saisir le jour, le mois et l'année de naissance, ou 00-00-0000 si elle est inconnue.</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>Ajouter un patient</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Tous les champs sont obligatoires</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Nom du médecin en capitales</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>Ajouter au rapport</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Signer l'examen</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Voulez-vous vraiment signer et verrouiller l'examen ?</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>L'examen en cours est signé, il ne peut donc pas être modifié !</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>Les notes de cet examen seront remplacées par un modèle vide.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Saisissez un nom pour le modèle.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Un modèle portant ce nom existe déjà.
Veuillez saisir un autre nom</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Suppression d'un modèle</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Voulez-vous vraiment supprimer le modèle actuel ?</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L'examen en cours est signé,
 il ne peut donc pas être modifié</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>Ajouter le comptage au tableau d'examen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exporter le répertoire du dossier</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>Exporter les fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>%n fichier n'a pas été exporté : un fichier du même nom existe dans le dossier, ou le fichier n'a pas pu être lu.</numerusform>
            <numerusform>%n fichiers n'ont pas été exportés : un fichier du même nom existe dans le dossier, ou le fichier n'a pas pu être lu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>Données de l'examen</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>Examen</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Préférences de la base de données capillaire</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Préférences capillaires</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>Informations complémentaires sur le patient</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>Titres des notes</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>Champs d'informations patient</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Chemin de la base de données :</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>Enregistrement automatique des données de comptage</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>Modifier/Ajouter :</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>Format de date de l'examen :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modifier :</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>Nom du médecin en capitales</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Police et couleur</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Afficher/masquer le texte</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Épaisseur du tracé</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Valeur d'épaisseur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Remettre à l'échelle</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Valeur d'échelle</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Seuillage DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Seuillage automatique</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Seuillage manuel</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Intensité du filtre</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Valeur de pixel du seuil inférieur</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Valeur de pixel du seuil supérieur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>Le fichier de clé %1 est manquant ; les bases de données de %2 ont été créées avec celui-ci et ne peuvent pas être ouvertes tant qu'il n'est pas restauré.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>Le fichier de clé de base de données %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>La clé de base de données de %1 est vide.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>Le fichier de clé de base de données %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>Le fichier de clé de base de données %1 ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nom de la base de données :</translation>
    </message>
</context>
<context>
    <name>DevicePropertiesDialog</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Texte d'annotation</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Saisissez le texte d'annotation : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Taille de pixel étalonnée : </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>Réinitialiser l'échelle DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Tracer une ligne</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Tracer un cercle</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Tracer un polygone</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Tracer une annotation</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Tracer une ellipse</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Suivi du grossissement</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Détection optique des contours</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajuster à l'écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Sélectionnez un fichier DXF pour activer les tracés !</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>« Ajuster à l'écran » réinitialise la position de tous les éléments. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Tout effacer !</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Les tracés seront effacés ! Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>Tous les tracés non enregistrés seront effacés. 
Voulez-vous vraiment choisir un autre fichier DXF ??</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Choisir un fichier DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Fichier vectoriel (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Erreur de lecture !</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Le fichier actuel n'a pas pu être ouvert !</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Fichier DXF</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Échec de l'enregistrement du fichier DXF. Les tracés DXF sont vides !</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Enregistrer le fichier DXF</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>Échec de l'enregistrement du fichier DXF %1 !</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>Échec de l'enregistrement de %1 !</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Échec de l'enregistrement du fichier DXF en tant qu'image. Les tracés DXF sont vides !</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>Échec de l'ouverture du fichier RIZ Izevuvuvi. Les tracés DXF sont vides !</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Empilement manuel de mise au point</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Empilement automatique de mise au point</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Effacer toutes les images</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Choisir des images dans le dossier</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Empilement amélioré de mise au point</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>40 images au maximum peuvent être ajoutées !</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Seules les images en couleur sont autorisées !</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>Les images doivent avoir la même taille !</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Tous les fichiers (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Seules les 40 premières images sont conservées !!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Traitement en cours....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Sélectionnez au moins 2 images !!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Échec du traitement. Vérifiez les images !!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:5px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:5px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>QSlider::groove:vertical{width:5px;border:none;} QSlider::sub-page:vertical{background:rgb(255,255,255);} QSlider::add-page:vertical{background:rgb(10,10,10);} QSlider::handle:vertical{background:#5097b5;width:30px;height:10px;border:2px solid #fafafa;border-radius:0px;margin:0 -12px;} QSlider::handle:vertical:disabled{background:lightgrey;border:none;}</source>
        <translation>QSlider::groove:vertical{width:5px;border:none;} QSlider::sub-page:vertical{background:rgb(255,255,255);} QSlider::add-page:vertical{background:rgb(10,10,10);} QSlider::handle:vertical{background:#5097b5;width:30px;height:10px;border:2px solid #fafafa;border-radius:0px;margin:0 -12px;} QSlider::handle:vertical:disabled{background:lightgrey;border:none;}</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation>Augmenter le contraste [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>Diminuer le contraste [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>Augmenter la luminosité</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>Diminuer la luminosité</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expo.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Activer/désactiver l'exposition auto</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>Augmenter l'exposition [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>Diminuer l'exposition [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>Activer/désactiver la BB auto</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>shortcut key</comment>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>shortcut key</comment>
        <translation>Down</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>shortcut key</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>shortcut key</comment>
        <translation>Left</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Menu Mesure</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>Grossissement et étalonnage</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menu Superposition</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Annotation et comptage</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>Menu Comparaison d'images</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l'appareil</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Étalonnages prédéfinis</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Comptage d'objets par couleur</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibrage automatique</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Correction de la distorsion</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>GaugeDialog</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Saisissez le texte d'annotation : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>La page d'aide « %1 » de « %2 » est introuvable.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Saisissez vos commentaires ici.</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propriétés de l'image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Vue complète</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Décalage latéral</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l'échelle</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Réinitialiser l'opacité</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Nombre d'images insuffisant pour l'assemblage !</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Aucune similitude trouvée entre les images !</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Assemblage d'images</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>L'image n'a pas pu être enregistrée sous %1 :
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Source incorrecte !</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>Impossible de convertir la base de données</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>%1 ne peut pas être converti en %2, car %2 existe déjà.
Les deux fichiers restent inchangés.</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Impossible de créer la base de données</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>%1 ne peut pas être converti en %2.
L'ancien fichier reste inchangé.</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>Impossible d'ouvrir la base de données 2</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Impossible d'établir une connexion à la base de données.
Cliquez sur Annuler pour quitter.</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Impossible d'exporter la base de données</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Impossible de détacher la base de données</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>La copie chiffrée de %1 ne contient pas toutes ses lignes.
L'ancien fichier reste inchangé. %2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>Quitter la fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Synchroniser la vue</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>L'image de référence a un format différent de l'image en direct ! 
L'image de référence sera mise à l'échelle. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Source incorrecte</translation>
    </message>
</context>
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>VERIDAN </source>
        <translation>VERIDAN </translation>
    </message>
    <message>
        <source>QPushButton{width:70px;height:25px;border-radius:3px;border:0px;}
QPushButton:!hover{background:#5097b5;color:white;}
QPushButton:hover{background:#c0c0c0;color:black;}
QPushButton:pressed{background:#b3b3b3;color:black;}
QPushButton:disabled{background:#c0c0c0;color:black;}
QMainWindow::separator{width:0px;height:0px;margin:-10px;padding:0px;}
QDockWidget::title{text-align:left;background:#e7e7e7;padding-left:5px;}
QDoubleSpinBox{background:#fafafa;}
QLineEdit{background:#fafafa;}
QInputDialog{background:#e7e7e7;}</source>
        <translation>QPushButton{width:70px;height:25px;border-radius:3px;border:0px;}
QPushButton:!hover{background:#5097b5;color:white;}
QPushButton:hover{background:#c0c0c0;color:black;}
QPushButton:pressed{background:#b3b3b3;color:black;}
QPushButton:disabled{background:#c0c0c0;color:black;}
QMainWindow::separator{width:0px;height:0px;margin:-10px;padding:0px;}
QDockWidget::title{text-align:left;background:#e7e7e7;padding-left:5px;}
QDoubleSpinBox{background:#fafafa;}
QLineEdit{background:#fafafa;}
QInputDialog{background:#e7e7e7;}</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Sélectionner un élément</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Changer la vue de l'image</translation>
    </message>
    <message>
        <source>background:#fafafa;</source>
        <translation>background:#fafafa;</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Ouvrir la gestion des patients </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Ouvrir la gestion des bases de données </translation>
    </message>
    <message>
        <source>QTreeView{background-color: rgb(231, 231, 231);padding: 0 0px;}
QMenu{selection-background-color:#5097b5;}</source>
        <translation>QTreeView{background-color: rgb(231, 231, 231);padding: 0 0px;}
QMenu{selection-background-color:#5097b5;}</translation>
    </message>
    <message>
        <source>background-color: rgb(231, 231, 231);</source>
        <translation>background-color: rgb(231, 231, 231);</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>Draw Gauge</source>
        <translation>Tracer une jauge</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Tracer une grille</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <source>UC</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source> background:#e7e7e7;
border: 2px solid #5097b5;
border-radius:10px;</source>
        <translation> background:#e7e7e7;
border: 2px solid #5097b5;
border-radius:10px;</translation>
    </message>
    <message>
        <source>border:0px;</source>
        <translation>border:0px;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid red;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid red;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>color:white;background:black;border:0px;border-radius:0px;</source>
        <translation>color:white;background:black;border:0px;border-radius:0px;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Tortuous</source>
        <translation>Tortueux</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid blue;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid blue;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Enlarged</source>
        <translation>Dilaté</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ff00;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #00ff00;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Géant</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #aa0000;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #aa0000;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Hemorrhage</source>
        <translation>Hémorragie</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #ff007f;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #ff007f;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Avascular</source>
        <translation>Avasculaire</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ffff;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #00ffff;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Set Contrast</source>
        <translation>Régler le contraste</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>Renforcer le contraste</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l'appareil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>Paramètres Veridan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Grossissements</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>background-color: rgb(171, 168, 168);
color: white;
font: 9pt "Verdana";
padding-bottom: 10px;</source>
        <translation>background-color: rgb(171, 168, 168);
color: white;
font: 9pt "Verdana";
padding-bottom: 10px;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés de l'appareil</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Résolution de l'appareil</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Afficher l'image en direct</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>Étalonnage des pixels par grossissement</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>Étalonnage des pixels par distance connue en [mm]</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mesurer une distance</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Rayon 3 points</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mesurer un cercle par 3 points</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Angle 2 lignes</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mesurer un angle en traçant deux lignes</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forme libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mesurer une surface de forme libre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Angle 3 points</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mesurer un angle par 3 points</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Cercle par rayon</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mesurer un cercle par son rayon</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Enregistrer l'image avec les mesures, annotations, etc. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rétablir le dernier élément annulé [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Annuler le dernier élément [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Effacer tous les éléments [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Compter les objets</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>Afficher la croix de visée</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Ligne d'annotation</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Annotation avec ligne</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>Quitter Veridan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longueur de courbe</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mesurer une courbe de forme libre</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l'image</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Afficher les informations sur l'image</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d'entrée</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zoom avant [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zoom arrière [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturer l'image [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Sélectionner le dossier de travail</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Taille réelle de l'image</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>Taille réelle de l'image [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Masquer l'arborescence</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajuster à l'écran</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>Ajuster à l'écran [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exporter les résultats de mesure</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Définir comme répertoire racine</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Racine au répertoire personnel</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Définit C:\ comme racine</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Modifier la taille de police</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Mesurer un polygone</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Modifier les grossissements</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparer des images</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Plein écran [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l'image</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Module capillaroscopie</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Aperçu de l'image</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimer l'image</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparaison en direct</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>Ouvrir la gestion des patients</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Enregistrer une copie [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Réticule numérique</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Détecter automatiquement l'appareil</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Rechercher automatiquement l'appareil</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>Fermer la base de données</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>Gestion des bases de données</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Échelle de référence</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Vue superposée</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Affichage par intervalles</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Cercles concentriques 3 points</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Tracer des cercles concentriques par 3 points</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Cercles concentriques par rayon</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Tracer des cercles concentriques par rayon</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Ligne libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Mesurer une distance de forme libre</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Fenêtre de superposition DXF</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Mesurer la distance</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>Fenêtre DXF</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Édition et superposition DXF</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Tracé de ligne</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>Tracer une ligne</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Tracé de flèche</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>Tracer une flèche</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>Tracé à main levée</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>Tracer une courbe à main levée</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>Tracé d'ellipse</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>Tracer une ellipse</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>Tracé de rectangle</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>Tracé de triangle</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>Tracer un triangle</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>Mesure de distances multiples</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>Afficher la jauge</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>Résolution de la carte d'acquisition PCIe</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>Résolution de la carte d'acquisition USB</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>Clic droit : déconnecter
Clic gauche : afficher la boîte de dialogue des commandes de la caméra</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>Gestion des bases de données</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>Retirer la base de données sélectionnée</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Retirer la base de données</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Créer une nouvelle base de données</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Ajouter une base de données</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Sélectionner la base de données</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Copier -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- Copier</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>Déplacer -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- Déplacer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>Base de données actuellement associée au logiciel : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>Aucune base de données associée au logiciel !</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>Base de données actuelle : &lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>Échec de la création de la base de données !</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>Une base de données portant le même nom existe déjà.</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>Fichier de base de données (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>Seuls les fichiers de base de données (*.dbb2) peuvent être ajoutés !</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>Impossible de retirer la dernière base de données !</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>Impossible de retirer la base de données active. Veuillez fermer le patient et réessayer !</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>Voulez-vous vraiment retirer définitivement la base de données &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt; ?</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>Choisir le chemin de la base de données</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Impossible d'ouvrir la base de données %1 : %2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>Impossible d'écrire les tables de %1 : %2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>Impossible d'ouvrir la base de données '%1' : %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>N° d'identification</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>Impossible de supprimer la dernière base de données !</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>Impossible de copier/déplacer des bases de données ayant le même nom et la même destination.</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>Échec de la copie !</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>Impossible de copier/déplacer des dossiers ouverts !</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>Veuillez patienter pendant la copie des fichiers..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>Copie réussie !</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>Impossible de copier le dossier ! Un dossier avec le même ID existe déjà !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>Le patient n'a pas pu être copié de %1 vers %2 :
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>Échec de la copie !</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>Le patient n'a pas pu être supprimé de %1 :
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>Échec du déplacement !</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>Échec du déplacement pour le dossier </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>Veuillez patienter....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Suppression réussie !</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>la clé de base de données n'ouvre pas ce fichier, ou ce n'est pas une base de données (%1)</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>MapiMail</name>
    <message>
        <source>Something has prevented Email to open. Check your default mail settings!</source>
        <translation>L'ouverture de la messagerie a été empêchée. Vérifiez vos paramètres de messagerie par défaut !</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>Impossible d'ajouter les pièces jointes ! Les fichiers dépassent 25MB.</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nouvel examen</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DONNÉES</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tableau d'examen des aspects capillaroscopiques</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>Créer des notes</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>EXAMENS</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID patient</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>Afficher toutes les images</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> Afficher la galerie </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer l'audio</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> Exporter le dossier patient </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> Nouveau patient </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Ouvrir la gestion des patients </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> Sauvegarder la base de données </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Ouvrir la gestion des bases de données </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Fenêtre de superposition</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Minuterie d'affichage par intervalles</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l'échelle</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Réinitialiser l'opacité</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Tous les fichiers (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Sélectionnez deux images à aligner !</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Caractéristiques insuffisantes pour aligner les images !</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Échec de l'alignement !</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Source incorrecte !</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>Renommer le(s) fichier(s)</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>Un fichier portant ce nom existe déjà ! Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Supprimer le(s) fichier(s)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Voulez-vous vraiment supprimer définitivement le(s) fichier(s) sélectionné(s) ?</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>Le commentaire n'a pas pu être enregistré dans %1 ; l'image reste inchangée.</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Sélectionner une feuille Excel existante</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Erreur d'enregistrement du fichier Excel</translation>
    </message>
</context>
<context>
    <name>QDXFCalibratedPolygon</name>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
</context>
<context>
    <name>QDXFCircleItem</name>
    <message>
        <source>Diameter: </source>
        <translation>Diamètre : </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>Ellipse :</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>Rectangle :</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>Choisissez votre langue :</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>Choisissez un dossier pour la base de données</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;on à tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Une ellipse va être tracée. Choisissez la largeur et la hauteur :</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>La première page est trop grande pour tenir sur une page et sera répartie sur deux pages.</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Le rapport n'a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>Résultats de mesure
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>Propriétés de l'image :</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Répertoire des rapports</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Suivi effectué</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Cliquez sur
 une image
 pour l'insérer</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>Le fichier de paramètres %1 est endommagé ou n’a pas été écrit par ce programme ; il n’a donc pas été lu. Il n’a pas pu être mis de côté ; le programme continue avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>Le fichier de paramètres %1 est endommagé ou n’a pas été écrit par ce programme ; il n’a donc pas été lu. Il est conservé sous le nom %2, et le programme continue avec les paramètres par défaut.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Cliquez ici pour ajouter un logo</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Suppression de l'image de référence</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Voulez-vous supprimer le logo ?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Voulez-vous supprimer l'image de référence ?</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>Le rapport n'a pas pu être écrit pour l'e-mail.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Nom et adresse de la société/de l'établissement,
téléphone</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>sous-titre</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Saisissez un nom pour le modèle.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Un modèle portant ce nom existe déjà.
Veuillez saisir un autre nom</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Le nom du modèle ne peut pas être vide.
Veuillez saisir un nom valide</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>Un nom de modèle ne peut contenir ni « / » ni « \ ».</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Suppression d'un modèle</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Voulez-vous vraiment supprimer le modèle actuel ?</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Aucun appareil approprié identifié</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Copier toutes les bases de données</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Sauvegarder le fichier de base de données</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Vidéos (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Échec de la copie : aucun emplacement d'exportation n'a été sélectionné.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>a été exporté vers</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>n'a pas pu être exporté vers</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exporter au format Excel/CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VeridanFontColorDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>Jauge </translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Sélectionnez un élément avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>Prélevez une couleur en cliquant sur l'objet</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>À propos de VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Taille de pixel étalonnée : </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Étalonnage modifié !</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>L'étalonnage standard de 1  mm est corrigé de 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> pour l'étalonnage actuel.</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>Quitter VERIDAN</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Les données de mesure non enregistrées seront effacées.
Voulez-vous vraiment fermer ?</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>Préréglage 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>Préréglage 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>Utilisateur 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>Utilisateur 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>Les paramètres sont enregistrés dans les préréglages utilisateur</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>Les paramètres sont enregistrés dans les préréglages utilisateur !</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Comptez les objets en cliquant dessus.</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Résolution de l'appareil</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>Résolution Ultra HD (3840 x 2160) à 30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Résolution Full HD (1920 x 1080) à 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Résolution HD (1280 x 720) à 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer l'audio</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN est concédé sous licence, et non vendu. Vous pouvez l'installer et l'utiliser sur les ordinateurs de votre organisation pour inspecter et mesurer des images.&lt;/p&gt;&lt;p&gt;Le logiciel est fourni en l'état, sans aucune garantie. Les mesures dépendent de l'étalonnage utilisé ; vérifiez-les avant de vous y fier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>J'accepte</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>L'image n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>L'image chargée doit avoir la même taille que l'image en direct </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Ouvrir un fichier de superposition</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>Images (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Les données de mesure seront supprimées.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Tous les éléments ont été supprimés.</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>La caméra n'est pas étalonnée ! Sélectionnez le grossissement de l'objectif</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nom du répertoire</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>Un nom de dossier ne peut pas contenir « / » ni être « . » ou « .. ».</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' existe déjà. Choisissez un autre nom de dossier</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Impossible de renommer le dossier.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Impossible de supprimer le dossier indiqué !</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>Voulez-vous vraiment supprimer le dossier '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' et tout son contenu ?</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Supprimer le répertoire</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Choisir la langue (redémarrage nécessaire pour appliquer les modifications) :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>Prédéfini </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>Objectif varifocal WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>Objectif varifocal WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>Objectif varifocal WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>Objectif varifocal WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>Grossissement de l'objectif</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Grossissement actuel :</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Tracez une ligne et saisissez la distance réelle pour l'étalonnage.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>Saisir le grossissement</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>Saisissez un nom pour le grossissement.</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Un grossissement portant ce nom existe déjà, choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Fichiers de données chargés </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Chargement des fichiers de données... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>L'image ne peut pas être ajoutée au rapport car elle n'a pas été enregistrée dans VERIDAN
Enregistrez l'image avec le logiciel Veridan, puis insérez-la dans le rapport</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation>Veridan</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Les mesures non enregistrées seront effacées.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner l'appareil</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>Menu Zoom</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Masquer l'arborescence des dossiers</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Afficher l'arborescence des dossiers</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>Galerie d'images de l'examen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>Passez en vidéo en direct pour capturer !</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' existe déjà dans le répertoire actuel. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>La copie n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>Passez en vidéo en direct pour enregistrer les images moyennées !</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Aucune image figée.
Cette fonction nécessite de figer d'abord l'image en direct</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>Impossible de lancer le programme d'impression. Sélectionnez une imprimante par défaut dans les paramètres du PC et redémarrez l'ordinateur !</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparer des images</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparaison en direct</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>La taille de l'image est de </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Fermer le plein écran</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nom de l'appareil : </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barre d'outils principale</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom numérique : </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Déplacez l'image avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Taille de pixel étalonnée : non étalonnée</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>Impossible d'ouvrir l'image « %1 » : %2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>ce n'est pas une image lisible.</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>elle est trop grande pour être affichée.</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Tracez une ligne en faisant glisser la souris.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Tracez un cercle en marquant trois points sur sa circonférence.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Tracez un cercle en faisant glisser son rayon.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Tracez un chemin pour créer une surface de forme libre.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Tracez un angle en faisant glisser deux lignes.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Tracez un angle en marquant trois points.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Tracez un chemin pour créer une courbe.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Tracez un polygone en cliquant sur ses sommets. Double-cliquez pour fermer le polygone.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Tracez des lignes libres point par point. Double-cliquez pour terminer la ligne.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Tracez une ellipse en faisant glisser la souris</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>Tracez un rectangle en faisant glisser la souris</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Tracez une ligne à partir de l'objet à annoter.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Tracez une ligne à partir de l'objet à annoter et saisissez l'annotation.</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>Le programme redémarre pour afficher la nouvelle langue.
Voulez-vous d'abord enregistrer les mesures ?</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>Tracez un triangle en faisant glisser</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>Erreur de base de données !</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>Nouveau patient  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>Gestion des patients</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> n'est pas accessible en écriture. Choisissez un répertoire pour créer une nouvelle base de données.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> n'est pas accessible en écriture ! Un chemin accessible en écriture a été sélectionné automatiquement. Une nouvelle base de données y sera créée si la base de données n'existe pas à cet emplacement.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>Redémarrez le logiciel pour appliquer tous les paramètres !</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>L'enregistrement reste dans %1.</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>L'enregistrement %1 est trop volumineux pour être stocké dans l'examen.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>L'enregistrement %1 n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>L'enregistrement %1 n'a pas pu être stocké dans l'examen.</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>L'enregistrement sonore n'a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>Enregistrer le son sous</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Son (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>Sauvegarde de votre base de données</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Veuillez effectuer une sauvegarde de votre base de données</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>La note concernant la clé de base de données ne peut pas être écrite dans %1 : %2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>Sauvegarde des bases de données réussie !</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>Les bases de données suivantes n'ont pas pu être sauvegardées :</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Aucune image en direct à capturer !</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>L'examen en cours est signé, il ne peut donc pas être modifié !</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>Voulez-vous vraiment arrêter le suivi ?</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Erreur lors de la suppression du dossier</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Impossible de supprimer un dossier ouvert !</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>Erreur de capture VERIDAN</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>L'image n'a pas pu être enregistrée !</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>Recherche de la caméra VERIDAN......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>Échec du lecteur de codes-barres</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>Aucun code-barres ni code DataMatrix trouvé. Zoomez pour obtenir un grossissement plus élevé, puis réessayez.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>Modèle introuvable. Contactez l'assistance Veridan.</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>Le fichier Excel existe</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>Erreur d'enregistrement du fichier Excel !</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>Impossible de créer un fichier Excel. L'image a été copiée dans le presse-papiers pour que vous puissiez l'enregistrer manuellement.</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>Impossible de créer un fichier Excel.</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>Erreur de suppression du fichier Excel</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>Impossible de supprimer le fichier Excel faute d'autorisations suffisantes. Veuillez le supprimer manuellement et cliquer sur OK pour créer un nouveau fichier</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>Ouvrir un modèle de code-barres</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>Scannez le code-barres et enregistrez l'ID dans le modèle de classeur Excel
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>Voulez-vous enregistrer les valeurs d'étalonnage automatique ?</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Erreur de réinitialisation</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Voulez-vous vraiment rétablir la valeur d'usine du facteur d'étalonnage corrigé pour le grossissement actuel ?</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>Rétablir les valeurs d'usine pour toute la plage de zoom</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>Échec de l'étalonnage</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>Sélectionnez une caméra pour l'étalonnage !</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>Veuillez patienter pendant l'étalonnage...!</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>L'étalonnage automatique a échoué au pas de zoom %1 : aucune graduation de la distance indiquée n'a été trouvée dans l'image. Aucune valeur d'étalonnage n'a été enregistrée.</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>Étalonnage terminé !</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>Aucun matériel d'acquisition vidéo VERIDAN trouvé. Veuillez sélectionner un périphérique d'entrée.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Aucun matériel d'acquisition vidéo.</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d'entrée</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Erreur système !</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>Une erreur inconnue s'est produite. Le logiciel VERIDAN va redémarrer !</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>Le capillaroscope est déconnecté !
Appuyez sur Entrée ou F12 pour rétablir la connexion</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>La correction de la distorsion de l'objectif est désactivée !</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>Activez d'abord les commandes de la caméra !</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Grossissement : non sélectionné</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Figer l'image en direct</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Figer l'image en direct [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Afficher l'image en direct</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Afficher l'image en direct [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>La caméra a refusé la résolution %1 x %2.
La vidéo en direct continue en %3 x %4.</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Connexion aux préférences Veridan</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>Connexion aux préférences</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>Les commandes de la caméra sont verrouillées !</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>Les commandes de la caméra sont verrouillées par mot de passe</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Échec de l'enregistrement vidéo ! Vérifiez que la vidéo est en mode direct !</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>L'enregistrement accéléré est annulé ! Impossible d'enregistrer en accéléré avec moins de 5 images.</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>Aucune caméra VERIDAN !</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Défaillance de la caméra !</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>La caméra ne répond pas ! Essayez de reconnecter le port série !</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>Aucune caméra VERIDAN détectée (K70/K50/P70/M48/HLZ) ! Vérifiez la connexion du port série !</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Échec du traitement !</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Traitement terminé !</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Veuillez patienter, cela peut prendre jusqu'à 15 secondes...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>Échec de l'enregistrement de l'image empilée !</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>Échec de l'enregistrement d'une image de l'empilement automatique de mise au point ! Le passage a été interrompu ; les images enregistrées auparavant sont conservées.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Masquer le tableau</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Saisissez la taille de la grille </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Saisissez la taille de la grille [pixels] :</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>Saisissez le diamètre de la jauge</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>Diamètre de la jauge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>Cette caméra ne propose pas %1 x %2.</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>Comptage par couleur</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titre : 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Résolution : 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Appareil : 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Grossissement : 	 Aucun grossissement</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Grossissement : 	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Erreur d'exportation !</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Échec de l'exportation !</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Aucune mesure à exporter !</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exporter Excel sous</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Échec de l'exportation de la feuille Excel ! Impossible d'écrire tant que la feuille Excel est ouverte !</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Échec de l'exportation de la feuille Excel ! Excel n'est probablement pas installé !
 Voulez-vous exporter au format CSV ?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Échec de l'exportation de la feuille CSV !</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
</context>
<context>
    <name>VeridanMessageBox</name>
    <message>
        <source>Don't show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>Réinitialiser le rectangle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>Réinitialiser la grille</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>Nombre de décimales</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Plus récents en premier</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>Trier les fichiers</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>Masquer les avertissements</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>Exporter les propriétés de l'image dans le rapport</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Couleur des motifs de superposition :</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Couleur des lignes de mesure et des tracés</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Changer la police et la couleur</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Couleur et police du texte de mesure</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1 : échelle la plus petite à 3 : échelle la plus grande</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Échelle de la croix de visée</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Accrochage automatique pour les mesures</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Catégories de comptage</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modifier :</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Paramètres vidéo et image</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>Préfixe du nom des images/vidéos</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Format d'image</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compression vidéo</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Durée maximale d'enregistrement vidéo</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Paramètres d'empilement de mise au point</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Enregistrer les images de l'empilement automatique</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 images (lent)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Élevé, 16 images</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Moyen, 10 images</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Faible, 6 images (rapide)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Élevé : davantage d'images sont capturées dans la profondeur de champ indiquée. Le temps de traitement est long.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Faible : moins d'images sont capturées dans la profondeur de champ indiquée. Le temps de traitement est plus court.</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Niveaux d'empilement automatique de mise au point</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Paramètres du mot de passe</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Activer le mot de passe</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Activer le mot de passe pour les commandes de la caméra</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Changer le mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>Préférences VERIDAN</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Les mots de passe ne correspondent pas ! Réessayez !</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source> GB Size</source>
        <translation> GB (taille)</translation>
    </message>
    <message>
        <source> MB Size</source>
        <translation> MB (taille)</translation>
    </message>
    <message>
        <source>Choose Live Measurements Path</source>
        <translation>Choisir le chemin des mesures en direct</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>Chemin des mesures en direct :</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>L'enregistrement vidéo n'a pas démarré : la caméra fournit %1 images par seconde, il en faut au moins %2.</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>L'enregistrement vidéo n'a pas démarré : le fichier vidéo n'a pas pu être créé pour des images de %1 x %2.</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>Fréquence d’images : %1 fps</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>Placez la ligne de référence en pointillés sur la graduation,
saisissez la distance de la graduation et appuyez sur OK !</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>Étalonnage automatique de la plage de zoom :</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>Limite supérieure du zoom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Alignez la ligne sur l'échelle de référence et 
saisissez la distance mesurée et l'unité :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expo.</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Activer/désactiver l'exposition auto</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>Valeur d'obturateur</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>Valeur de diaphragme</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activer/désactiver l'autofocus</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>Éditeur de zoom</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>Augmenter le temps d'exposition [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>Diminuer le temps d'exposition [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>Augmenter la vitesse d'obturation [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>Diminuer la vitesse d'obturation [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>Ouvrir le diaphragme [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>Fermer le diaphragme [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>Mise au point proche [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>Mise au point lointaine [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>Zoom avant [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>Zoom arrière [DOWN]</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>shortcut key</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>shortcut key</comment>
        <translation>Left</translation>
    </message>
    <message>
        <source>S</source>
        <comment>shortcut key</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>shortcut key</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>F</source>
        <comment>shortcut key</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <comment>shortcut key</comment>
        <translation>Ctrl+F</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition auto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>BB auto</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>BB One Push</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Gain V</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Gain B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Résolution de la caméra</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;} QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top left; background-color:#e7e7e7;}</source>
        <translation>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;} QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top left; background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>2000x1500</source>
        <translation>2000x1500</translation>
    </message>
    <message>
        <source>1920x1080</source>
        <translation>1920x1080</translation>
    </message>
    <message>
        <source>1600x1200</source>
        <translation>1600x1200</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>
R5</source>
        <translation>
R5</translation>
    </message>
    <message>
        <source>
R4</source>
        <translation>
R4</translation>
    </message>
    <message>
        <source>
R3</source>
        <translation>
R3</translation>
    </message>
    <message>
        <source>
R2</source>
        <translation>
R2</translation>
    </message>
    <message>
        <source>
L2</source>
        <translation>
L2</translation>
    </message>
    <message>
        <source>
L3</source>
        <translation>
L3</translation>
    </message>
    <message>
        <source>
L4</source>
        <translation>
L4</translation>
    </message>
    <message>
        <source>
L5</source>
        <translation>
L5</translation>
    </message>
    <message>
        <source>Delete Selected Items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>Quitter la galerie</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>L'examen en cours est signé,
 il ne peut donc pas être modifié</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>Ouvrir un fichier DXF</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Tout enregistrer en PNG</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Enregistrer la superposition en DXF/PNG</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Direct/Figé</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Sélectionner </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>Ouvrir un réticule</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Déplacer les éléments DXF</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>Fermer l'éditeur DXF</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Traitement de l'image</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}
QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}</source>
        <translation>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}
QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}
 QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}
  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}
</source>
        <translation>QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}
 QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}
  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}
</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:5px;background:white;}
QSlider::sub-page:horizontal{background:black;height:5px;}
QSlider::add-page:horizontal{background:white;height:5px;}
QSlider::handle:horizontal{background:#5097b5;border:2px solid #fafafa;width:6px;margin:-13px 0px;}
QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}
QSlider::handle:horizontal:disabled{background:#d3d3d3;border:2px solid #e7e7e7;}
QSlider::sub-page:horizontal:disabled{background:#a0a0a0;}
</source>
        <translation>QSlider::groove:horizontal{border:0px;height:5px;background:white;}
QSlider::sub-page:horizontal{background:black;height:5px;}
QSlider::add-page:horizontal{background:white;height:5px;}
QSlider::handle:horizontal{background:#5097b5;border:2px solid #fafafa;width:6px;margin:-13px 0px;}
QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}
QSlider::handle:horizontal:disabled{background:#d3d3d3;border:2px solid #e7e7e7;}
QSlider::sub-page:horizontal:disabled{background:#a0a0a0;}
</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation>QCheckBox{spacing:2px;}</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste renforcé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>Vidéo en accéléré</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>Enregistrer les images individuelles :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>Gestion des grossissements et de l'étalonnage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Grossissements :</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Ajouter un grossissement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Retirer le grossissement</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Étalonner le grossissement</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Réinitialiser l'étalonnage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Grossissement actuel :</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>L'étalonnage standard de 1  mm est corrigé de +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>Gestion des patients</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Sélectionner la base de données</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Ajouter une base de données</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nom de la base de données :</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Informations patient</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> Nouveau patient</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>Ouvrir le patient</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>Modifier le patient</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>Supprimer le patient</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>Exporter les infos patient</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Boîte de dialogue Rectangle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Un rectangle va être tracé. Choisissez la largeur et la hauteur :</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Largeur (mm/pixels) :</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Hauteur (mm/pixels) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>C</source>
        <comment>shortcut key</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Calibri'; font-size:9pt; font-weight:400; font-style:italic;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Company/institute name and address,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;telephone&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Calibri'; font-size:9pt; font-weight:400; font-style:italic;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Nom et adresse de la société/de l'établissement,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;téléphone&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Nom du médecin</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>À propos de Veridan Image Viewer</translation>
    </message>
    <message>
        <source>BILD</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Traitement de l'image</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;padding:0 3px;background-color:#e7e7e7;}</source>
        <translation>QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;padding:0 3px;background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Luminosité manuelle/auto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Diminuer l'exposition</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:5px;border:none;} QSlider::sub-page:horizontal{background:rgb(0,0,0);} QSlider::add-page:horizontal{background:rgb(255,255,255);} QSlider::handle:horizontal{background:#5097b5;width:10px;height:30px;border:2px solid #fafafa;border-radius:0px;margin:-12px 0;} QSlider::sub-page:horizontal:disabled{background:lightgrey;} QSlider::add-page:horizontal:disabled{background:lightgrey;} QSlider::handle:horizontal:disabled{background:lightgrey;border:none;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:5px;border:none;} QSlider::sub-page:horizontal{background:rgb(0,0,0);} QSlider::add-page:horizontal{background:rgb(255,255,255);} QSlider::handle:horizontal{background:#5097b5;width:10px;height:30px;border:2px solid #fafafa;border-radius:0px;margin:-12px 0;} QSlider::sub-page:horizontal:disabled{background:lightgrey;} QSlider::add-page:horizontal:disabled{background:lightgrey;} QSlider::handle:horizontal:disabled{background:lightgrey;border:none;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Augmenter l'exposition</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>Empilement d'images</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Decrease Gamma</source>
        <translation>Diminuer le gamma</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>Augmenter le gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>Diminuer la netteté</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>Augmenter la netteté</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>Réduction des reflets (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>Réduction des reflets manuelle/auto</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>Intensité HDR</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>Diminuer l'intensité</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>Augmenter l'intensité</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>Grande plage dynamique (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>HDR manuel/auto</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>BB manuelle/auto</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>Diminuer la BB</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>Augmenter la BB</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Réglage vidéo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Diminuer le contraste</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utilisateur 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utilisateur 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>