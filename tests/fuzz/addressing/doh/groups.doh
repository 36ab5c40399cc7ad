‰c‹Æ•”                                   EIGYO.MGP
‚P‚Q‚R‚S‚T‚U‚V‚W‚X‚O‚P‚Q‚R‚S‚T‚U‚V‚W‚X‚O F40.MGP
ABC                                      

NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNF
  ‘OŒã                                   X.MGP
