R: the rest of a long line runs as a statement of its own
T:This sentence is long enough to pass the limit of one hundred and twenty-eight characters that the run reads at once. Sometimes it is.
T:This other sentence is also long enough to pass the limit of one hundred and twenty-eight characters that the run reads. 1234 more
